// The program as a build drives it. A build reads this header and nothing else of the core.
//
// Create: `auto program = std::make_unique<Program>(clock, random);` with the clock the
//   program reads (seconds since midnight, platform/clock.h) and the random source its start
//   scenario is drawn from (platform/random_source.h: SplitMix64Random for the first build's
//   sequence, Lcg64Random for the second's). Both must outlive the program. The program owns
//   everything else: the screen, the key queue, the scenario, the replay.
// Feed in: `program->keys().push(key)` for every key the user types (platform/key.h); a key
//   typed into a full queue is dropped. The program reads the clock and the random source
//   itself.
// Each time round the build's loop: `play_frames(*program, pacer.frames_due(now))`
//   (control/frame_pacing.h) plays the replay frames due at the real-time pace; or
//   `resume()` runs to the next pause, for a build that sets its own pace.
// Read out: `framebuffer()`, 640 x 480 palette indices, turned into colours with
//   platform/palette.h (platform/pixel_conversion.h for whole regions); `ended()` once Esc
//   has ended the program, then `exit_status()`.
//
// Allocation: the program allocates when it is made, the frames of its routines the first
// time each runs (kept for reuse afterwards), and the panel's texts at every restart (8
// small strings); never in a frame, a phase, a resume or a clock wait.
#pragma once

#include "control/machine.h"
#include "control/routine.h"

namespace kolmera {

class Program {
public:
    Program(Clock& clock, RandomSource& random);
    Program(const Program&) = delete;  // its routines point into it
    Program& operator=(const Program&) = delete;

    // Runs to the next pause and says which one. Not to be called once ended().
    Pause resume();
    bool ended() const { return routine_.done(); }
    // The pause it stands at; `wait` before it has started.
    Pause last_pause() const { return stack_.pause; }
    int exit_status() const { return routine_.result().value_or(0); }

    KeyQueue& keys() { return machine_.keys; }
    const Framebuffer& framebuffer() const { return machine_.screen.framebuffer(); }
    const Screen& screen() const { return machine_.screen; }
    const Scenario& scenario() const { return machine_.scenario; }
    const Replay& replay() const { return machine_.replay; }

    // The whole state, for the tools and tests that look into the running program or set
    // it up beyond what the keys reach; a build never needs it.
    Machine& machine() { return machine_; }
    const Machine& machine() const { return machine_; }

private:
    Machine machine_;
    RoutineStack stack_;
    Routine<int> routine_;
};

}  // namespace kolmera
