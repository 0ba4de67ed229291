/*
 * Steps the due time on from itself, so small delays do not add up.
 */
#include "platform/time/refresh_pacing.h"

namespace kolmera {

double RefreshPacing::seconds_to_next_refresh(double now) {
    if (next_ < 0) next_ = now;
    if (now >= next_) next_ = now - next_ > period_ ? now + period_ : next_ + period_;
    return next_ - now;
}

}  // namespace kolmera
