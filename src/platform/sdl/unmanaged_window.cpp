#include "platform/sdl/unmanaged_window.h"

#include <SDL_syswm.h>

namespace kolmera {

void place_unmanaged_window(SDL_Window* window, int window_width, int window_height) {
    SDL_SysWMinfo wm;
    SDL_VERSION(&wm.version);
    if (!SDL_GetWindowWMInfo(window, &wm) || wm.subsystem != SDL_SYSWM_X11) return;
    Display* display = wm.info.x11.display;
    // Every window manager, with or without the desktop's conventions, redirects the
    // root window's children to itself: a root nobody redirects has no window manager.
    XWindowAttributes root;
    if (!XGetWindowAttributes(display, DefaultRootWindow(display), &root) ||
        (root.all_event_masks & SubstructureRedirectMask))
        return;
    SDL_Rect place;
    if (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) {
        const int index = SDL_GetWindowDisplayIndex(window);
        if (SDL_GetDisplayBounds(index < 0 ? 0 : index, &place) != 0) return;
    } else {
        SDL_GetWindowPosition(window, &place.x, &place.y);
        place.w = window_width;
        place.h = window_height;
    }
    if (place.w <= 0 || place.h <= 0) return;
    XMoveResizeWindow(display, wm.info.x11.window, place.x, place.y,
                      static_cast<unsigned>(place.w), static_cast<unsigned>(place.h));
    XRaiseWindow(display, wm.info.x11.window);
    XFlush(display);
}

}  // namespace kolmera
