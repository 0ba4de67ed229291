// The desktop program: opens the window, runs the program in it at the display's pace and
// closes the window again, giving the desktop back as it was.
#pragma once

#include "platform/clock.h"

namespace kolmera {

// The exit status: 0 after Esc, a closed window, SIGINT or SIGTERM; 1 when no display
// could be opened.
int run_desktop(Clock& clock);

}  // namespace kolmera
