/*
 * Rounds a time of day down to a whole clock tick, then to the nearest hundredth, and measures
 * gaps of less than a day between readings.
 */
#include "platform/clock.h"

#include <cmath>

namespace kolmera {

float clock_reading(double seconds_since_midnight) {
    const double ticks = std::floor(seconds_since_midnight * clock_ticks_per_second);
    const double hundredths = std::floor(ticks / clock_ticks_per_second * 100.0 + 0.5);
    return static_cast<float>(hundredths / 100.0);
}

float seconds_between(float start, float now) {
    float elapsed = now - start;
    // From 10 s before midnight to 5 s after it gives 15.
    if (elapsed < 0.0f) elapsed += seconds_per_day;  // the clock passed midnight
    return elapsed;
}

}  // namespace kolmera
