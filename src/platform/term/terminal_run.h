// The second build in a terminal, from start to end: the processor check, the terminal's
// capabilities and locale (platform/term/terminal_capabilities.h), then the live loop
// (control/live_run.h) over the terminal until Esc. The terminal's own part reads the keys
// that arrived, sends what changed on the screen at most 30 times a second, and sleeps in
// poll() until a key or the next refresh. After the terminal is handed back it prints on
// stderr the command that opens the scenario again.
#pragma once

#include <string>
#include <vector>

#include "platform/term/processor_check.h"

namespace kolmera {

// The program with the options on its command line (`args`, without the program's name).
// Returns the exit status: the program's own (0); 0 after --help or --version, 2 for a bad
// option; 1 when the processor check refuses, when the terminal's type or the locale will not
// do, when there is no terminal to run in, or when the terminal goes away.
int run_in_terminal(const std::vector<std::string>& args, ProcessorCheck processor_check);

}  // namespace kolmera
