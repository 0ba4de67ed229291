/*
 * Turns tick counts into clock readings. The search for a later tick compares those same rounded
 * readings, so its answer agrees with what the clock will show.
 */
#include "platform/time/clock.h"

#include <cmath>

namespace kolmera {

float clock_reading_after(double start, double ticks) {
    const double seconds = std::fmod(start + ticks / clock_ticks_per_second, double{seconds_per_day});
    const double hundredths = std::floor(seconds * 100.0 + 0.5);
    // 86399.996 s rounds to 8640000 hundredths, which this second fmod takes to 0.
    return static_cast<float>(std::fmod(hundredths, double{seconds_per_day} * 100.0) / 100.0);
}

float clock_reading(double seconds_since_midnight) {
    return clock_reading_after(0, std::floor(seconds_since_midnight * clock_ticks_per_second));
}

float seconds_between(float start, float now) {
    float elapsed = now - start;
    if (elapsed < 0.0f) elapsed += seconds_per_day;  // the clock passed midnight
    return elapsed;
}

double first_tick_past(double start, double ticks, float from, float seconds) {
    // Readings are rounded to hundredths: `seconds` takes one tick more at the most.
    const double last = ticks + std::ceil(seconds * clock_ticks_per_second) + 1;
    // The bound ends the search where the wrapped difference never reaches `seconds`, as with a
    // full day.
    double tick = ticks;
    while (tick < last && seconds_between(from, clock_reading_after(start, tick)) < seconds) ++tick;
    return tick;
}

}  // namespace kolmera
