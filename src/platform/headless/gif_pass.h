// One pass of the replay as an animation for slides: from where the program stands (the
// restart stop) through the approach, the collision and the departure, one picture for
// every 20 ms of the desktop program's pace, so the pass lasts as long as on the desktop.
#pragma once

#include <cstdio>
#include <string>

#include "platform/headless/headless_program.h"

namespace kolmera {

struct GifPass {
    long frames = 0;    // replay frames in the pass
    long pictures = 0;  // pictures stored
};

// Plays the pass and writes it into `file`; false, with `error` saying why, when it cannot.
bool write_pass_gif(HeadlessProgram& run, std::FILE* file, GifPass& pass, std::string& error);

}  // namespace kolmera
