// The desktop's wait for its next event or the end of a timeout. On X it looks at the X
// connection once: SDL's own wait (SDL_WaitEventTimeout) reads it three times a call, and
// animating, at every refresh, those reads found nothing more than a thousand times a second.
#pragma once

#include <SDL.h>

namespace kolmera {

// Sleeps `seconds` (whole milliseconds, at least one), or less when an event of the program's
// comes: one already in SDL's queue or Xlib's, or anything from the X server.
void wait_for_event(SDL_Window* window, double seconds);

}  // namespace kolmera
