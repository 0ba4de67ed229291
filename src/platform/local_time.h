// The machine's local time as the program's clock reads it.
#pragma once

#include "platform/clock.h"

namespace kolmera {

// Seconds since local midnight, read now, in the clock's ticks and hundredths.
float clock_now();

// Seconds on a clock that only goes forward, for pacing.
double monotonic_seconds();

}  // namespace kolmera
