// The intro screen as the program runs it: the page, then the prompt blinking every half
// second of the clock until a key is there. It takes exactly one key, at the end of a half
// second, never sooner.
#pragma once

#include "control/machine.h"
#include "control/routine.h"

namespace kolmera {

enum class IntroOutcome { carry_on, end };

// Shows the page and waits; `end` when the key was Esc. The key is used up.
Routine<IntroOutcome> show_intro_screen(Machine& m, Services services);

}  // namespace kolmera
