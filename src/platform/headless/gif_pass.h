// One pass of the replay as an animation for slides: from where the program stands (the
// restart stop) through the approach, the collision and the departure, one picture for
// every 20 ms of the desktop program's pace, so the pass lasts as long as on the desktop.
#pragma once

#include <string>

#include "platform/headless/headless_program.h"

namespace kolmera {

struct GifPass {
    long frames = 0;    // replay frames in the pass
    long pictures = 0;  // pictures stored
};

// Plays the pass and writes it to `path`; false, with `error` saying why, when the file
// cannot be written (no partial file is left).
bool write_pass_gif(HeadlessProgram& run, const std::string& path, GifPass& pass, std::string& error);

}  // namespace kolmera
