// A window on an X server without a window manager (a kiosk or classroom machine started
// with xinit running only this program). There nobody carries out SDL's requests to go
// full-screen or back, and SDL waits for a window manager before it gives up on them: the
// program instead shows a plain window of the display's size and places it itself.
#pragma once

#include <SDL.h>

namespace kolmera {

// False when the X server of DISPLAY runs no window manager; true when one runs or the
// display is no X server.
bool window_manager_runs();

// Where no window manager runs, moves and sizes the X window as a window manager would:
// to the bounds of its display in full-screen, else to `window_width` x `window_height`
// centred on it. Does nothing under a window manager or on another video system.
void place_unmanaged_window(SDL_Window* window, bool full_screen, int window_width, int window_height);

}  // namespace kolmera
