// The second build in a terminal, for the shared entry (control/live_main.h): the processor
// check, the terminal's capabilities and locale (platform/term/terminal_capabilities.h), then
// the terminal taken over (platform/term/terminal_session.h) for the live loop
// (control/live_run.h) until Esc or a signal. The terminal's own part reads the keys that
// arrived, sends what changed on the screen at most 30 times a second, and sleeps in poll()
// until a key or the next refresh.
#pragma once

#include <string>
#include <vector>

#include "platform/term/processor_check.h"

namespace kolmera {

// The program with the options on its command line (`args`, without the program's name),
// the processor checked by `processor_check`. Returns the exit status of control/live_run.h:
// a refused processor, terminal type or locale is `LiveEnd::refused`, after its own line.
int run_in_terminal(const std::vector<std::string>& args, ProcessorCheck processor_check);

}  // namespace kolmera
