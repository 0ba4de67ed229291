// The desktop program: opens the window, runs the live loop (control/live_run.h) in it at
// the display's pace and closes the window again, giving the desktop back as it was. On its
// way out it prints on stderr the command that opens the scenario on the screen again.
#pragma once

#include <vector>

#include "platform/keys/key.h"

namespace kolmera {

// The exit status: 0 after Esc, a closed window, SIGINT or SIGTERM; 1 when no display
// could be opened, when the display went away or the window was destroyed by another
// program (then after the way back, in one line). The clock starts at `first_reading`; `start_keys` are typed after start.
int run_desktop(float first_reading, std::vector<Key> start_keys);

}  // namespace kolmera
