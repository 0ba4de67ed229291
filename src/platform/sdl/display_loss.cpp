#include "platform/sdl/display_loss.h"

#include <SDL_syswm.h>
#include <unistd.h>

#include <atomic>
#include <cstring>

#include "platform/options/farewell_line.h"

namespace kolmera {
namespace {

std::atomic<unsigned long> watched_window{0};  // the X window's id; 0 before there is one
int (*earlier_error_handler)(Display*, XErrorEvent*) = nullptr;  // Xlib's own report and exit

// Nothing that talks to the X server: the connection may be gone, and SDL, asked to close a
// window that no longer exists, would wait for ever for the server to report it unmapped.
[[noreturn]] void end_with(const char* message) {
    write_farewell(STDERR_FILENO);
    write_whole(STDERR_FILENO, message, std::strlen(message));
    _exit(1);
}

// Xlib calls it from within the call that found the connection gone; it must not return.
int on_display_lost(Display*) { end_with(display_lost_message); }

// Only the errors that say the window no longer exists; any other error is reported as
// Xlib reports it. SDL's calls that may name a window of another client guard themselves, so
// a window that SDL finds missing is the program's own or the frame a window manager put
// around it, destroyed from outside.
int on_x_error(Display* display, XErrorEvent* error) {
    const unsigned long window = watched_window.load();
    if (window != 0 && (error->error_code == BadWindow ||
                        (error->error_code == BadDrawable && error->resourceid == window)))
        end_with(window_lost_message);
    return earlier_error_handler ? earlier_error_handler(display, error) : 0;
}

// Looks at each X event SDL hands on as it arrives, and keeps it out of the queue: every X
// event (a mouse move, a focus change) becomes one, and a queued one would wake the loop.
int take_system_event(void*, SDL_Event* event) {
    if (event->type != SDL_SYSWMEVENT) return 1;
    if (event->syswm.msg->subsystem == SDL_SYSWM_X11) {
        const XEvent& x = event->syswm.msg->msg.x11.event;
        if (x.type == DestroyNotify && x.xdestroywindow.window == watched_window.load())
            end_with(window_lost_message);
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
