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
    // `seconds` reads the real time: monotonic seconds (platform/time/local_time.h).
    explicit FixedStartClock(float start, double (*seconds)() = monotonic_seconds)
        : start_(start), seconds_(seconds) {}
    float now() override {
        if (started_at_ < 0) started_at_ = seconds_();
        const double ticks = std::floor((seconds_() - started_at_) * clock_ticks_per_second);
        return clock_reading_after(start_, ticks);
    }

private:
    float start_;
    double (*seconds_)();
    double started_at_ = -1;  // when it was first read
};

}  // namespace kolmera
