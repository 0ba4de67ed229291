#include "platform/web/screen_wake.h"

// In page_library.js.
extern "C" void screen_wake_keep(int awake);

namespace kolmera {

void keep_screen_awake(bool awake) { screen_wake_keep(awake ? 1 : 0); }

}  // namespace kolmera
