// The text around the picture: both particles' velocities and masses, e and the playback
// factor, with the keys that change them. Printing it starts by clearing the screen; it
// leaves the cursor at row 29, column 1, in colour 10.
#pragma once

#include "model/scenario.h"
#include "platform/screen/screen.h"

namespace kolmera {

// dt / start_dt, rounded to single precision: 1.00 at the start step.
float playback_factor(const Scenario& s);

void print_status_panel(Screen& screen, const Scenario& s);

}  // namespace kolmera
