#include "platform/sdl/display_loss.h"

#include <SDL_syswm.h>

#include <atomic>

#include "control/live_main.h"

namespace kolmera {
namespace {

std::atomic<unsigned long> watched_window{0};  // the X window's id; 0 before there is one
int (*earlier_error_handler)(Display*, XErrorEvent*) = nullptr;  // Xlib's own report and exit

// Xlib calls it from within the call that found the connection gone; it must not return.
// Nothing that talks to the X server: the connection is gone.
int on_display_lost(Display*) { end_live_at_once(LiveEnd::display_lost); }

// An error that says the program's own window no longer exists ends it, without a word more
// to the X server: SDL, asked to close a window that no longer exists, would wait for ever
// for the server to report it unmapped. A window of another client that has gone (the
// source of a drag that closed mid-drag, named in its XdndEnter, XdndPosition or XdndDrop)
// is no concern of the program's. Any other error is reported as Xlib reports it.
int on_x_error(Display* display, XErrorEvent* error) {
    const unsigned long window = watched_window.load();
    const bool missing = error->error_code == BadWindow || error->error_code == BadDrawable;
    if (window != 0 && missing && error->resourceid == window) end_live_at_once(LiveEnd::window_destroyed);
    if (error->error_code == BadWindow) return 0;
    return earlier_error_handler ? earlier_error_handler(display, error) : 0;
}

// Looks at each X event SDL hands on as it arrives, and keeps it out of the queue: every X
// event (a mouse move, a focus change) becomes one, and a queued one would wake the loop.
int take_system_event(void*, SDL_Event* event) {
    if (event->type != SDL_SYSWMEVENT) return 1;
    if (event->syswm.msg->subsystem == SDL_SYSWM_X11) {
        const XEvent& x = event->syswm.msg->msg.x11.event;
        if (x.type == DestroyNotify && x.xdestroywindow.window == watched_window.load())
            end_live_at_once(LiveEnd::window_destroyed);
    }
    return 0;
}

}  // namespace

void watch_the_display() {
    XSetIOErrorHandler(on_display_lost);
    int (*earlier)(Display*, XErrorEvent*) = XSetErrorHandler(on_x_error);
    if (earlier != on_x_error) earlier_error_handler = earlier;
}

void watch_window(SDL_Window* window) {
    SDL_SysWMinfo wm;
    SDL_VERSION(&wm.version);
    if (!SDL_GetWindowWMInfo(window, &wm) || wm.subsystem != SDL_SYSWM_X11) return;
    watched_window = wm.info.x11.window;
    SDL_SetEventFilter(take_system_event, nullptr);
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

}  // namespace kolmera
