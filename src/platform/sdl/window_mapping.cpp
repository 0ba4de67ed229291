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
    // Asked again every tenth of a second: a window manager that lost the first request
    // takes a later one.
    constexpr Uint64 ask_again_ms = 100;
    const Uint64 start = SDL_GetTicks64(), until = start + static_cast<Uint64>(most_seconds * 1000);
    Uint64 asked = 0;
    for (bool first = true; !mapped(display, x_window); first = false) {
        const Uint64 now = SDL_GetTicks64();
        if (now >= until) return;  // SDL reports the map when it comes
        if (first || now - asked >= ask_again_ms) {
            XMapRaised(display, x_window);
            XFlush(display);
            asked = now;
        }
        SDL_Delay(1);
    }
    SDL_ShowWindow(window);  // mapped already: SDL only takes note, and goes full-screen
}

}  // namespace kolmera
