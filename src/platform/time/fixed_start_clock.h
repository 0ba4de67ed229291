// The clock of the live builds: its first reading is a chosen time (the --clock option, or
// the time of day read at start), and from there it goes on tick by tick with the real
// time, across midnight, so a run shows the scenario that kolmera-snapshot shows for the
// same first reading while the intro's prompt still blinks on time.
#pragma once

#include <cmath>

#include "platform/time/clock.h"
#include "platform/time/local_time.h"

namespace kolmera {

class FixedStartClock final : public Clock {
public:
    explicit FixedStartClock(float start) : start_(start) {}
    float now() override { return clock_reading_after(start_, ticks_now()); }

    // Seconds of real time until the reading is `seconds` past `from`: until just after the
    // tick that brings it, so that the reading has surely moved on; 0 if it is.
    double seconds_until(float from, float seconds) {
        const double ticks = ticks_now();
        const double tick = first_tick_past(start_, ticks, from, seconds);
        if (tick == ticks) return 0;
        constexpr double past_the_tick = 0.001;
        return started_at_ + tick / clock_ticks_per_second + past_the_tick - monotonic_seconds();
    }

private:
    double ticks_now() {
        if (started_at_ < 0) started_at_ = monotonic_seconds();
        return std::floor((monotonic_seconds() - started_at_) * clock_ticks_per_second);
    }

    float start_;
    double started_at_ = -1;  // when it was first read
};

}  // namespace kolmera
