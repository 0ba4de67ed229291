// The display taken away under the running program: the X server gone (ended, or the
// program's connection killed by another client, as xkill does) or the program's window
// destroyed by another client. Xlib's own handlers would print an X error report and exit
// without the way back; here the shared immediate end (control/live_main.h) prints the way
// back, then one line that says what happened, and ends the process at once with status 1,
// without a word more to the X server (SDL would wait for ever to see a destroyed window
// unmapped).
#pragma once

#include <SDL.h>

namespace kolmera {

// Installs the X handlers, before SDL opens the display so that SDL's own error handler hands
// on to them. Once the connection is lost, Xlib's call never returns to the program: the
// handler ends it as `LiveEnd::display_lost`.
void watch_the_display();

// From now on, the destruction of `window`'s X window (its DestroyNotify, handed on by SDL
// as a system event, or an X error that finds that window missing) ends the program as
// `LiveEnd::window_destroyed`. Nothing on another video system.
void watch_window(SDL_Window* window);

}  // namespace kolmera
