#include "platform/sdl/event_wait.h"

#include <SDL_syswm.h>
#include <poll.h>

#include <algorithm>
#include <cmath>

namespace kolmera {

void wait_for_event(SDL_Window* window, double seconds) {
    // Whole milliseconds, rounded up: a wait of none would spin until the refresh.
    const int milliseconds = std::max(1, static_cast<int>(std::ceil(seconds * 1000.0)));
    SDL_SysWMinfo wm;
    SDL_VERSION(&wm.version);
    if (!SDL_GetWindowWMInfo(window, &wm) || wm.subsystem != SDL_SYSWM_X11) {
        SDL_WaitEventTimeout(nullptr, milliseconds);
        return;
    }
    // The keys were taken this time round, and SDL's queue emptied then: an event waits in
    // it still, or one the picture's sending read into Xlib's queue, or the X server has one
    // ready. The requests go out before the sleep.
    if (SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) return;
    Display* display = wm.info.x11.display;
    XFlush(display);
    if (XEventsQueued(display, QueuedAlready) > 0) return;
    pollfd connection{ConnectionNumber(display), POLLIN, 0};
    poll(&connection, 1, milliseconds);
}

}  // namespace kolmera
