// A clock for testing a real-time build: its first reading is a chosen time, and from
// there it goes on tick by tick with the real time, so a run shows the scenario that kolmera-snapshot shows
// for the same start reading while the intro's prompt still blinks on time.
#pragma once

#include <cmath>

#include "platform/clock.h"
#include "platform/local_time.h"

namespace kolmera {

class FixedStartClock final : public Clock {
public:
    explicit FixedStartClock(float start) : start_(start) {}
    float now() override {
        if (started_at_ < 0) started_at_ = monotonic_seconds();
        const double ticks = std::floor((monotonic_seconds() - started_at_) * clock_ticks_per_second);
        const double seconds = std::fmod(double{start_} + ticks / clock_ticks_per_second,
                                         double{seconds_per_day});
        return static_cast<float>(std::floor(seconds * 100.0 + 0.5) / 100.0);
    }

private:
    float start_;
    double started_at_ = -1;  // when it was first read
};

}  // namespace kolmera
