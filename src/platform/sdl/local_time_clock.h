// The clock of the released program: the machine's local time.
#pragma once

#include "platform/clock.h"
#include "platform/local_time.h"

namespace kolmera {

class LocalTimeClock final : public Clock {
public:
    float now() override { return clock_now(); }
};

}  // namespace kolmera
