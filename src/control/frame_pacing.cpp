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

long play_frames(Program& program, long frames) {
    long played = 0, typing = 0;
    while (!program.ended()) {
        const bool start_keys_left = !program.typed_all_start_keys() && typing < most_start_key_frames;
        // A program waiting for the clock is always let look at it again.
        if (played >= frames && !start_keys_left && program.last_pause() != Pause::wait) break;
        const Pause pause = program.resume();
        if (pause == Pause::wait) break;
        if (pause != Pause::frame) continue;
        if (start_keys_left) ++typing;
        else ++played;
    }
    return played;
}

}  // namespace kolmera
