#include "platform/sdl/refresh_pacing.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "platform/local_time.h"

namespace kolmera {

void RefreshPacing::wait_for_next_refresh(double now, bool presented) {
    if (last_ < 0) last_ = now - period_;
    // A present that waited for vsync ends about a period after the last one.
    const bool waited_for_display = presented && now - last_ >= period_ * 0.9;
    if (!waited_for_display) {
        const double until = std::min(last_ + period_, now + period_);
        if (until > now) std::this_thread::sleep_for(std::chrono::duration<double>(until - now));
        now = monotonic_seconds();
    }
    last_ = now;
}

}  // namespace kolmera
