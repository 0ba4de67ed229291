// The program's clock in the page: the local time of the browser's Date, so that the
// time of day the page shows is the one its computer shows.
#pragma once

#include "platform/time/clock.h"

namespace kolmera {

class PageClock final : public Clock {
public:
    float now() override;
};

}  // namespace kolmera
