#include "platform/sdl/window_mapping.h"

#include <SDL_syswm.h>

namespace kolmera {
namespace {

bool mapped(Display* display, Window window) {
    XWindowAttributes attributes;
    return XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable;
}

}  // namespace

void show_window_within(SDL_Window* window, double most_seconds) {
    SDL_SysWMinfo wm;
    SDL_VERSION(&wm.version);
    if (!SDL_GetWindowWMInfo(window, &wm) || wm.subsystem != SDL_SYSWM_X11) return SDL_ShowWindow(window);
    Display* display = wm.info.x11.display;
    const Window x_window = wm.info.x11.window;
    XMapRaised(display, x_window);
    XFlush(display);
    const Uint64 until = SDL_GetTicks64() + static_cast<Uint64>(most_seconds * 1000);
    while (!mapped(display, x_window)) {
        if (SDL_GetTicks64() >= until) return;  // SDL reports the map when it comes
        SDL_Delay(1);
    }
    SDL_ShowWindow(window);  // mapped already: SDL only takes note, and goes full-screen
}

}  // namespace kolmera
