#include "platform/web/page_clock.h"

// In page_library.js.
extern "C" double local_seconds_since_midnight();

namespace kolmera {

float PageClock::now() {
    double seconds = local_seconds_since_midnight();
    if (seconds >= 86400.0) seconds = 86399.99;  // a day that lasts longer than usual
    return clock_reading(seconds);
}

}  // namespace kolmera
