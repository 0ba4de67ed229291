// A clock that stands still while the program works and moves one tick each time it waits,
// so a headless run never sleeps and always comes out the same.
#pragma once

#include "platform/time/clock.h"

namespace kolmera {

class VirtualClock final : public Clock {
public:
    explicit VirtualClock(float start) : start_(start) {}
    float now() override { return clock_reading_after(start_, static_cast<double>(ticks_)); }
    void tick() { ++ticks_; }

private:
    float start_;
    long long ticks_ = 0;
};

}  // namespace kolmera
