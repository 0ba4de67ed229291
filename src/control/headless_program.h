// The program run headless, driven pause by pause: the one driver of the snapshot tool, the
// tests, the benchmarks, the soak and the fuzzer.
//
// With a start clock it runs on a virtual clock that moves one tick each time the program
// has waited for it, so a run never sleeps and always comes out the same, with the random
// sequence of the first build or of the second. With a clock and random source of the
// caller's, the caller moves the clock.
#pragma once

#include <memory>
#include <vector>

#include "control/program_insides.h"
#include "control/virtual_clock.h"
#include "platform/time/random_source.h"

namespace kolmera {

class HeadlessProgram {
public:
    // `start_keys` typed as the program's third argument says (control/program.h).
    explicit HeadlessProgram(float start_clock, BuildKind build = BuildKind::first,
                             std::vector<Key> start_keys = {});
    HeadlessProgram(Clock& clock, RandomSource& random);
    HeadlessProgram(const HeadlessProgram&) = delete;  // the running program points into it
    HeadlessProgram& operator=(const HeadlessProgram&) = delete;

    // Runs to the next pause. Not to be called once ended().
    Pause step();
    // Steps until `wanted` (true), the end of the program or `most_steps` steps (false).
    bool run_until(Pause wanted, long most_steps = 1000000);
    // Plays `frames` replay frames, fewer when the program ends; the frames played.
    long run_frames(long frames);
    // Types `key` and runs until the program has acted on it: the restart or resume that
    // follows, or the intro screen's wait that space leads to. Returns that pause.
    Pause press(Key key);
    // Through the intro screen with Enter, to the first restart; false when it was not reached.
    bool start();

    bool ended() const { return program_->ended(); }
    // The program's key queue: keys pushed here are polled at once, as the snapshot tool's.
    KeyQueue& keys() { return machine().keys; }
    Program& program() { return *program_; }
    const Program& program() const { return *program_; }
    Machine& machine() { return ProgramInsides::machine(*program_); }
    const Machine& machine() const { return ProgramInsides::machine(*program_); }
    long ticks() const { return ticks_; }  // virtual clock ticks so far

private:
    VirtualClock own_clock_{0};
    BuildRandom random_{BuildKind::first};
    bool ticking_ = true;  // the clock is its own
    std::unique_ptr<Program> program_;
    long ticks_ = 0;
};

}  // namespace kolmera
