// A window on an X server without a window manager (a kiosk or classroom machine started
// with xinit running only this program). There nobody carries out SDL's requests to go
// full-screen or back: the X window keeps its old size and place while SDL draws for the
// new ones, so only a corner of the picture shows, offset.
#pragma once

#include <SDL.h>

namespace kolmera {

// Where no window manager runs, moves and sizes the X window as a window manager would:
// to the display's bounds in full-screen, else to `window_width` x `window_height` at SDL's
// window position (SDL keeps the full-screen size as the window's until the X server
// reports another). Does nothing under a window manager or on another video system.
void place_unmanaged_window(SDL_Window* window, int window_width, int window_height);

}  // namespace kolmera
