// The title page with the explanation and the list of keys, and its blinking prompt. It
// takes exactly one key, at the end of a half second of the clock, never sooner.
#pragma once

#include "control/machine.h"
#include "control/routine.h"

namespace kolmera {

enum class IntroOutcome { carry_on, end };

void print_intro_page(Screen& screen);

// Shows the page and waits; `end` when the key was Esc. The key is used up.
Routine<IntroOutcome> show_intro_screen(Machine& m, Services services);

}  // namespace kolmera
