// One key press turned into a change of particle 2, of e or of the step dt, and the place
// the replay goes on from. Limits are strict tests on the value before the step, so the
// number of accepted presses follows from single-precision rounding alone.
#pragma once

#include "model/scenario.h"
#include "platform/keys/key.h"

namespace kolmera {

enum class Transfer {
    restart,     // the scenario changed: recompute, clear and replay from the start picture
    resume,      // nothing changed: play the approach again, nothing recomputed or cleared
    show_intro,  // space: the intro screen, then the restart point
    end,         // Esc: the program ends with status 0
};

Transfer dispatch_key(Scenario& s, Key key);

}  // namespace kolmera
