// Showing the window without waiting for ever. SDL waits for the X server to report the
// window mapped, and a window manager that has only just started can lose the request:
// then that wait never ends. The program asks for the map itself, again and again, and
// waits a bounded time.
#pragma once

#include <SDL.h>

namespace kolmera {

// Shows the window; on X, waits at most `most_seconds` for it to be mapped and, if it is
// not by then, goes on without it (it shows once the window manager maps it).
void show_window_within(SDL_Window* window, double most_seconds);

}  // namespace kolmera
