#include "control/live_run.h"

#include <algorithm>
#include <utility>

#include "platform/time/local_time.h"
#include "platform/time/refresh_pacing.h"
#include "platform/options/scenario_options.h"

namespace kolmera {

LiveRun::LiveRun(float first_reading, BuildKind build, std::vector<Key> start_keys)
    : build_(build),
      first_reading_(first_reading),
      clock_(first_reading),
      random_(build),
      program_(std::make_unique<Program>(clock_, random_, std::move(start_keys))) {}

bool LiveRun::step(LiveBuild& build) {
    // The answer is acted on only after the queue is emptied, so keys pushed in the build's last
    // round still reach the program.
    const bool carry_on = build.take_keys(typed_);
    while (!typed_.empty()) program_->type(typed_.poll());
    if (!carry_on) return false;
    const double now = monotonic_seconds();
    play_frames(*program_, pacer_.frames_due(now), now + start_key_seconds, monotonic_seconds);
    if (program_->way_back_changes() != way_back_changes_) {
        way_back_changes_ = program_->way_back_changes();
        build.way_back_changed(*this);
    }
    if (program_->ended()) return false;
    return build.show(program_->screen(), program_->take_changes());
}

std::optional<int> LiveRun::run(PacedBuild& build) {
    RefreshPacing pacing(build.refresh_period());
    while (step(build)) {
        pacing.set_period(build.refresh_period());
        const double to_refresh = pacing.seconds_to_next_refresh(monotonic_seconds());
        // Start keys left to type use the time to the refresh too, a slice at a time, unless
        // the program waits for the clock (an intro among them): then nothing changes before
        // the clock reading it waits for, unless a key or another event comes.
        double seconds = typing_start_keys() ? 0 : to_refresh;
        if (program_->last_pause() == Pause::wait) {
            const ClockWait wait = program_->clock_wait();
            seconds = std::max(seconds, clock_.seconds_until(wait.from, wait.seconds));
            pacer_.none_due_before(monotonic_seconds() + seconds);
        }
        if (!build.wait(seconds)) break;
    }
    if (program_->ended()) return program_->exit_status();
    return std::nullopt;
}

bool LiveRun::typing_start_keys() const {
    return program_->acting_on_start_keys() && program_->last_pause() != Pause::wait;
}

std::string LiveRun::way_back_line() const {
    return scenario_command(command_name(build_), first_reading_, program_->way_back());
}

}  // namespace kolmera
