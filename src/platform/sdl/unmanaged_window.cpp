/*
 * Tells from the event masks on the root window whether a window manager runs, and places the
 * window itself when none does. window_manager_runs asks over a short-lived connection of its own,
 * so it needs no SDL window; place_unmanaged_window asks again over SDL's.
 */
#include "platform/sdl/unmanaged_window.h"

#include <SDL_syswm.h>

namespace kolmera {
namespace {

// Every window manager, with or without the desktop's conventions, redirects the root
// window's children to itself: a root nobody redirects has no window manager.
bool redirected(Display* display) {
    XWindowAttributes root;
    // A failed query counts as redirected, so the window is then left alone.
    return !XGetWindowAttributes(display, DefaultRootWindow(display), &root) ||
           (root.all_event_masks & SubstructureRedirectMask);
}

}  // namespace

bool window_manager_runs() {
    Display* display = XOpenDisplay(nullptr);
    if (!display) return true;
    const bool runs = redirected(display);
    XCloseDisplay(display);
    return runs;
}

void place_unmanaged_window(SDL_Window* window, bool full_screen, int window_width, int window_height) {
    SDL_SysWMinfo wm;
    SDL_VERSION(&wm.version);
    if (!SDL_GetWindowWMInfo(window, &wm) || wm.subsystem != SDL_SYSWM_X11) return;
    Display* display = wm.info.x11.display;
    if (redirected(display)) return;
    SDL_Rect bounds;
    const int index = SDL_GetWindowDisplayIndex(window);
    if (SDL_GetDisplayBounds(index < 0 ? 0 : index, &bounds) != 0) return;
    SDL_Rect place = bounds;
    if (!full_screen) {
        place.w = window_width, place.h = window_height;
        // On a display at x 1920, 1280 wide, a window 640 wide goes to 1920 + 320 = 2240.
        place.x = bounds.x + (bounds.w - window_width) / 2;
        place.y = bounds.y + (bounds.h - window_height) / 2;
    }
    // Xlib takes unsigned sizes: a negative one would turn huge, and zero is a BadValue error.
    if (place.w <= 0 || place.h <= 0) return;
    XMoveResizeWindow(display, wm.info.x11.window, place.x, place.y,
                      static_cast<unsigned>(place.w), static_cast<unsigned>(place.h));
    XRaiseWindow(display, wm.info.x11.window);
    XFlush(display);
}

}  // namespace kolmera
