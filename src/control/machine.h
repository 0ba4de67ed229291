// Everything the running program owns, in one place: the screen, the key queue, the
// scenario, the replay's own variables and the keys that changed the scenario. It is made
// with the program (control/program.h); only the record of keys grows.
#pragma once

#include <vector>

#include "model/scenario.h"
#include "platform/time/clock.h"
#include "platform/keys/key_queue.h"
#include "platform/time/random_source.h"
#include "platform/screen/screen.h"

namespace kolmera {

struct Replay {
    float t = 0;                         // the animation parameter of the phase
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // the centres as last drawn
    long frames_in_phase = 0;            // frames of the phase being played
    long frames_last_phase = 0;          // frames of the last phase that ran to its end
};

// What the program waits for at a clock wait (Pause::wait): the clock `seconds` or more past
// the reading `from`.
struct ClockWait {
    float from = 0;
    float seconds = 0;
};

struct Machine {
    Screen screen;
    KeyQueue keys;
    Scenario scenario;
    Replay replay;
    std::vector<Key> changing_keys;  // each key whose dispatch changed the scenario, in order
    ClockWait clock_wait;            // that of the last clock wait
};

// What the program asks of the machine it runs on, besides the screen and the keys.
struct Services {
    Clock& clock;
    RandomSource& random;
};

}  // namespace kolmera
