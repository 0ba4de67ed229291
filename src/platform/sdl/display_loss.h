// The display taken away under the running program: the X server gone (ended, or the
// program's connection killed by another client, as xkill does) or the program's window
// destroyed by another client. Xlib's own handlers would print an X error report and exit
// without the way back; here the way back (platform/options/farewell_line.h) is printed, then one
// line that says what happened, and the process ends at once with status 1, without a word
// more to the X server (SDL would wait for ever to see a destroyed window unmapped).
#pragma once

#include <SDL.h>

namespace kolmera {

inline constexpr const char* display_lost_message = "kolmera: the connection to the display was lost\n";
inline constexpr const char* window_lost_message = "kolmera: the window was destroyed by another program\n";

// Installs the X handlers, before SDL opens the display so that SDL's own error handler hands
// on to them. Once the connection is lost, Xlib's call never returns to the program: the
// handler ends it with `display_lost_message`.
void watch_the_display();

// From now on, the destruction of `window`'s X window (its DestroyNotify, handed on by SDL
// as a system event, or an X error that finds a window missing) ends the program with
// `window_lost_message`. Nothing on another video system.
void watch_window(SDL_Window* window);

}  // namespace kolmera
