// A clock that stands still while the program works and moves one tick each time it waits,
// so a headless run never sleeps and always comes out the same.
#pragma once

#include <cmath>

#include "platform/clock.h"

namespace kolmera {

class VirtualClock final : public Clock {
public:
    explicit VirtualClock(float start) : start_(start) {}
    float now() override {
        double seconds = double{start_} + ticks_ / clock_ticks_per_second;
        seconds = std::fmod(seconds, double{seconds_per_day});
        return static_cast<float>(std::floor(seconds * 100.0 + 0.5) / 100.0);
    }
    void tick() { ++ticks_; }

private:
    float start_;
    long long ticks_ = 0;
};

}  // namespace kolmera
