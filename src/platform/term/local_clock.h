// The program's clock over the machine's local time.
#pragma once

#include "platform/clock.h"
#include "platform/local_time.h"

namespace kolmera {

class LocalClock final : public Clock {
public:
    float now() override { return clock_now(); }
};

}  // namespace kolmera
