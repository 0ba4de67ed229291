// The machine's time as the program reads it: the local time of day in the clock's ticks
// (platform/time/clock.h), and a time that only goes forward, for pacing.
#pragma once

#include "platform/time/clock.h"

namespace kolmera {

// Seconds since local midnight, read now, in the clock's ticks and hundredths.
float clock_now();

// Seconds on a clock that only goes forward, for pacing.
double monotonic_seconds();

}  // namespace kolmera
