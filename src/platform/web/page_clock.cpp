#include "platform/web/page_clock.h"

#include <emscripten/emscripten.h>

// Seconds since local midnight, with the milliseconds.
EM_JS(double, local_seconds_since_midnight, (), {
    const d = new Date();
    return d.getHours() * 3600 + d.getMinutes() * 60 + d.getSeconds() + d.getMilliseconds() / 1000;
});

namespace kolmera {

float PageClock::now() {
    double seconds = local_seconds_since_midnight();
    if (seconds >= 86400.0) seconds = 86399.99;  // a day that lasts longer than usual
    return clock_reading(seconds);
}

}  // namespace kolmera
