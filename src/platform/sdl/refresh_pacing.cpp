#include "platform/sdl/refresh_pacing.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/local_time.h"

namespace kolmera {

double RefreshPacing::seconds_to_next_refresh(double now) {
    if (next_ < 0) next_ = now;
    if (now >= next_) next_ = now - next_ > period_ ? now + period_ : next_ + period_;
    return next_ - now;
}

void wait_for_refresh_or_event(RefreshPacing& pacing) {
    const double seconds = pacing.seconds_to_next_refresh(monotonic_seconds());
    // Whole milliseconds, rounded up: a wait of none would spin until the refresh.
    const int ms = std::max(1, static_cast<int>(std::ceil(seconds * 1000.0)));
    SDL_WaitEventTimeout(nullptr, ms);
}

}  // namespace kolmera
