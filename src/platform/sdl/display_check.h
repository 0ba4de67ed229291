// Whether SDL's video driver shows the picture to anybody. With no display at all, SDL
// falls back on its `offscreen` or `dummy` driver and the program would run unseen. Where
// SDL_VIDEODRIVER names no driver, the drivers are tried in SDL's order, the X server first
// where DISPLAY is set, and none whose probe could only fail with a word on stderr (Wayland
// without XDG_RUNTIME_DIR): the first line on stderr is the program's own.
#pragma once

namespace kolmera {

// Starts SDL's video; false (and SDL stopped again) when there is no display, or only a
// driver that shows nothing that SDL_VIDEODRIVER did not ask for.
bool open_display();

}  // namespace kolmera
