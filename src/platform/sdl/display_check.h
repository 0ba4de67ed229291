// Whether SDL's video driver shows the picture to anybody. With no display at all, SDL
// falls back on its `offscreen` or `dummy` driver and the program would run unseen.
#pragma once

#include <string>

namespace kolmera {

// Starts SDL's video; false with `error` set (and SDL stopped again) when there is no
// display, or only a driver that shows nothing that SDL_VIDEODRIVER did not ask for.
bool open_display(std::string& error);

}  // namespace kolmera
