// The second build in a terminal, from start to end: the processor check, then the program
// over the terminal until Esc. Each pass of the loop reads the keys that arrived, plays the
// replay frames due (0.5 ms each at the least), sends what changed on the screen at most 30
// times a second, and sleeps in poll() until a key or the next update is due.
#pragma once

#include "platform/clock.h"
#include "platform/term/processor_check.h"

namespace kolmera {

// Returns the exit status: the program's own (0), or 1 when the processor check refuses,
// when there is no terminal to run in, or when the terminal goes away.
int run_in_terminal(Clock& clock, ProcessorCheck processor_check);

}  // namespace kolmera
