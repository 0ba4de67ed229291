#include "control/live_run.h"

#include <algorithm>
#include <utility>

#include "platform/time/refresh_pacing.h"
#include "platform/options/scenario_options.h"

namespace kolmera {

LiveRun::LiveRun(float first_reading, BuildKind build, std::vector<Key> start_keys,
                 double (*seconds)())
    : build_(build),
      first_reading_(first_reading),
      seconds_(seconds),
      clock_(first_reading, seconds),
      random_(build),
      program_(std::make_unique<Program>(clock_, random_, std::move(start_keys))) {}

bool LiveRun::step(LiveBuild& build) {
    if (!build.take_keys(program_->typed_keys())) {
        end_ = LiveEnd::asked_to_end;
        return false;
    }
    const double now = seconds_();
    play_frames(*program_, pacer_.frames_due(now), now + start_key_seconds, seconds_);
    if (program_->way_back_changes() != way_back_changes_) {
        way_back_changes_ = program_->way_back_changes();
        build.way_back_changed(*this);
    }
    if (program_->ended()) {
        end_ = LiveEnd::program_ended;
        return false;
    }
    if (build.show(program_->screen(), program_->take_changes())) return true;
    end_ = LiveEnd::output_gone;
    return false;
}

LiveEnd LiveRun::run(PacedBuild& build) {
    RefreshPacing pacing(build.refresh_period());
    while (step(build)) {
        pacing.set_period(build.refresh_period());
        const double to_refresh = pacing.seconds_to_next_refresh(seconds_());
        // Start keys left to type use the time to the refresh too, a slice at a time, unless
        // the program waits for the clock (an intro among them): then nothing changes before
        // the clock reading it waits for, unless a key or another event comes.
        double seconds = typing_start_keys() ? 0 : to_refresh;
        if (program_->last_pause() == Pause::wait) {
            const ClockWait wait = program_->clock_wait();
            seconds = std::max(seconds, clock_.seconds_until(wait.from, wait.seconds));
            pacer_.none_due_before(seconds_() + seconds);
        }
        if (!build.wait(seconds)) return LiveEnd::output_gone;
    }
    return end_;
}

bool LiveRun::typing_start_keys() const {
    return program_->acting_on_start_keys() && program_->last_pause() != Pause::wait;
}

std::string LiveRun::way_back_line() const {
    return scenario_command(command_name(build_), first_reading_, program_->way_back());
}

}  // namespace kolmera
