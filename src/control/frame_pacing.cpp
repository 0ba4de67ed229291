#include "control/frame_pacing.h"

#include <algorithm>
#include <cmath>

namespace kolmera {

long FramePacer::frames_due(double now) {
    if (!started_) {
        started_ = true;
        last_ = now;
        return 1;
    }
    const double elapsed = std::clamp(now - last_, 0.0, longest_catch_up);
    last_ = now;
    owed_ += elapsed / seconds_per_frame;
    const double due = std::floor(owed_);
    owed_ -= due;
    return static_cast<long>(due);
}

void FramePacer::none_due_before(double later) {
    if (started_) last_ = std::max(last_, later);
}

long play_frames(Program& program, long frames, double typing_until, double (*now)()) {
    // A clock read costs more than a pause of a key bound to nothing: read it now and then,
    // and after every restart, which costs as much as dozens of those pauses.
    constexpr int pauses_between_readings = 32;
    long played = 0;
    bool typing_time_left = true;
    for (int since_reading = 0; !program.ended();) {
        if (typing_time_left && since_reading == 0) typing_time_left = now() < typing_until;
        const bool typing = !program.typed_all_start_keys() && typing_time_left;
        // A program waiting for the clock is always let look at it again.
        if (played >= frames && !typing && program.last_pause() != Pause::wait) break;
        const Pause pause = program.resume();
        if (pause == Pause::wait) break;
        if (pause == Pause::frame && !typing) ++played;
        since_reading = pause == Pause::restarted ? 0 : (since_reading + 1) % pauses_between_readings;
    }
    return played;
}

}  // namespace kolmera
