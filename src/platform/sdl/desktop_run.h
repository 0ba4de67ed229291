// The desktop program's build for the shared entry (control/live_main.h): opens the
// window, full-screen, and gives the desktop back as it was when the build is destroyed.
// Its own part of the live loop reads the window's events and waits for the next one or
// the display's refresh.
#pragma once

#include "control/live_main.h"

namespace kolmera {

// The desktop's build, or `LiveEnd::no_display` when there is no display to show the
// picture on (or `refused`, with its line, when the window could not be made).
BuildOpening open_desktop_build();

}  // namespace kolmera
