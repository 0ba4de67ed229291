/*
 * Keeps one flag and the time of the last paced rewrite, so changes made between two rewrites
 * merge into one.
 */
#include "platform/web/rewrite_pacing.h"

namespace kolmera {

bool RewritePacing::due(double now, bool typing_start_keys) {
    if (!waiting_ || typing_start_keys || now - last_ < least_seconds_between) return false;
    waiting_ = false;
    last_ = now;
    return true;
}

bool RewritePacing::take_waiting() {
    const bool waiting = waiting_;
    waiting_ = false;
    return waiting;
}

}  // namespace kolmera
