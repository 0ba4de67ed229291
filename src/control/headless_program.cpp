/*
 * Every run goes through step(), which resumes the program once and ticks the object's own clock
 * on a wait; the other methods repeat it until their pause, frame count or the program's end.
 */
#include "control/headless_program.h"

#include <utility>

namespace kolmera {

// The members must stay declared in this order, so that the clock and random source are built
// before program_ and destroyed after it.
HeadlessProgram::HeadlessProgram(float start_clock, BuildKind build, std::vector<Key> start_keys)
    : own_clock_(start_clock),
      random_(build),
      program_(std::make_unique<Program>(own_clock_, random_, std::move(start_keys))) {}

HeadlessProgram::HeadlessProgram(Clock& clock, RandomSource& random)
    : ticking_(false), program_(std::make_unique<Program>(clock, random)) {}

Pause HeadlessProgram::step() {
    const Pause pause = program_->resume();
    if (pause == Pause::wait && ticking_) {  // it read the clock and has to wait: time passes
        own_clock_.tick();
        ++ticks_;
    }
    return pause;
}

// A `wanted` pause at which the program has also ended gives false.
bool HeadlessProgram::run_until(Pause wanted, long most_steps) {
    for (long i = 0; i < most_steps && !ended(); ++i)
        if (step() == wanted && !ended()) return true;
    return false;
}

// Only frame pauses count, so 3 frames can take many more steps.
long HeadlessProgram::run_frames(long frames) {
    long played = 0;
    while (played < frames && !ended())
        if (step() == Pause::frame) ++played;
    return played;
}

Pause HeadlessProgram::press(Key key) {
    keys().push(key);
    for (;;) {
        const Pause pause = step();
        if (ended()) return pause;
        // With keys still queued, this pause may belong to an earlier one.
        if (!keys().empty()) continue;
        if (pause == Pause::restarted || pause == Pause::resumed) return pause;
        if (pause == Pause::wait && key == keys::space) return pause;
    }
}

bool HeadlessProgram::start() {
    keys().push(keys::enter);
    return run_until(Pause::restarted);
}

}  // namespace kolmera
