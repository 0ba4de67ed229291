// The desktop's events of one display refresh: keys into the program's key queue, F11 to
// the window, window changes to a redraw. Closing the window, SIGINT and SIGTERM arrive as
// a request to quit; the window destroyed by another program ends the program too.
#pragma once

#include "platform/keys/key_queue.h"
#include "platform/sdl/desktop_window.h"

namespace kolmera {

// Takes every waiting event; false once the program has been asked to quit.
bool pump_events(DesktopWindow& window, KeyQueue& keys);

}  // namespace kolmera
