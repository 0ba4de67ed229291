// The desktop program: opens the window, runs the program in it at the display's pace and
// closes the window again, giving the desktop back as it was. On its way out it prints on
// stderr the command that opens the scenario on the screen again.
#pragma once

#include <vector>

#include "platform/key.h"

namespace kolmera {

// The exit status: 0 after Esc, a closed window, SIGINT or SIGTERM; 1 when no display
// could be opened.
// The clock starts at `first_reading` and runs on in real time; `start_keys` are typed
// after start, as control/program.h says.
int run_desktop(float first_reading, std::vector<Key> start_keys);

}  // namespace kolmera
