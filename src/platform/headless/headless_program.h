// The program run headless: on a virtual clock that moves one tick each time the program
// has waited for it, so a run never sleeps and always comes out the same, with the random
// sequence of the first build or of the second.
#pragma once

#include "control/machine.h"
#include "control/replay_cycle.h"
#include "platform/headless/virtual_clock.h"
#include "platform/random_source.h"

namespace kolmera {

class HeadlessProgram {
public:
    HeadlessProgram(Machine& m, float start_clock, bool second_build = false)
        : clock_(start_clock),
          program_(m, Services{clock_, second_build ? static_cast<RandomSource&>(second_random_)
                                                    : static_cast<RandomSource&>(first_random_)}) {}
    HeadlessProgram(const HeadlessProgram&) = delete;  // the running program points into it
    HeadlessProgram& operator=(const HeadlessProgram&) = delete;

    // Runs to the next pause. Not to be called once ended().
    Pause step() {
        const Pause pause = program_.resume();
        if (pause == Pause::wait) {  // it read the clock and has to wait: time passes
            clock_.tick();
            ++ticks_;
        }
        return pause;
    }

    Program& program() { return program_; }
    const Program& program() const { return program_; }
    long ticks() const { return ticks_; }  // clock ticks so far

private:
    VirtualClock clock_;
    FirstBuildRandom first_random_;
    SecondBuildRandom second_random_;
    Program program_;
    long ticks_ = 0;
};

}  // namespace kolmera
