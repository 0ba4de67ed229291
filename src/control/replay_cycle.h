// The program from start to end: start-up, the intro screen, then the replay of the
// collision for ever, until Esc. It pauses after every replay frame and while it waits for
// the clock; the build that drives it (control/program.h) decides how fast it goes on.
#pragma once

#include "control/machine.h"
#include "control/routine.h"

namespace kolmera {

// Finishes when Esc ends the program.
Routine<void> run_program(Machine& m, Services services);

// The restart point: recompute the outcome, clear the screen with the panel, and draw the
// start picture and the momentum diagram.
void restart_point(Machine& m);

}  // namespace kolmera
