// The program as a build drives it: a new build needs this header, the few platform headers
// it names and one existing build folder as an example.
//
// Create: `auto program = std::make_unique<Program>(clock, random);` with the clock the
//   program reads (seconds since midnight, platform/clock.h) and the random source its start
//   scenario is drawn from (platform/random_source.h: SplitMix64Random for the first build's
//   sequence, Lcg64Random for the second's). Both must outlive the program. The program owns
//   everything else: the screen, the key queue, the scenario, the replay.
//   A third argument gives keys to type after start (a --keys list, platform/
//   scenario_options.h): each is typed at the first pause at which the key queue is empty.
// Feed in: `program->typed_keys().push(key)` for every key the user types (platform/key.h);
//   the program takes them into its key queue when it resumes, once the keys given at start
//   are all typed (until then they wait, up to a queue's worth). A key typed into a full
//   queue is dropped. The program reads the clock and the random source itself.
// Each time round the build's loop: `play_frames(*program, pacer.frames_due(now))`
//   (control/frame_pacing.h) plays the replay frames due at the real-time pace; or
//   `resume()` runs to the next pause, for a build that sets its own pace.
// Read out: `framebuffer()`, 640 x 480 palette indices, turned into colours with
//   platform/palette.h (platform/pixel_conversion.h for whole regions); `take_changes()`
//   says where its pixels changed since the last call, for a build that shows only those;
//   `ended()` once Esc has ended the program, then `exit_status()`; `way_back()`, the keys
//   that open the scenario on the screen again from the same first clock reading
//   (scenario_command and scenario_address of platform/scenario_options.h write them out),
//   and `way_back_changes()`, which counts up whenever they change.
//
// Allocation: the program allocates when it is made, the intro's routine each time the
// intro is shown, the panel's texts at every restart (8 small strings) and, now and then
// at a restart that a key's change led to, room for the record of keys; never in a frame,
// a phase, a resume or a clock wait.
#pragma once

#include <cstddef>
#include <vector>

#include "control/machine.h"
#include "control/routine.h"

namespace kolmera {

class Program {
public:
    Program(Clock& clock, RandomSource& random, std::vector<Key> start_keys = {});
    Program(const Program&) = delete;  // its routines point into it
    Program& operator=(const Program&) = delete;

    // Runs to the next pause and says which one. Not to be called once ended().
    Pause resume();
    bool ended() const { return routine_.done(); }
    // The pause it stands at; `wait` before it has started.
    Pause last_pause() const { return stack_.pause; }
    int exit_status() const { return 0; }  // Esc is the only way out

    // The user's keys, on their way into the key queue.
    KeyQueue& typed_keys() { return typed_; }
    bool typed_all_start_keys() const { return next_start_key_ == start_keys_.size(); }
    // The queue the program polls; tools and tests type straight into it.
    KeyQueue& keys() { return machine_.keys; }
    const Framebuffer& framebuffer() const { return machine_.screen.framebuffer(); }
    // Where the framebuffer changed since the last call.
    ChangedRegions take_changes() { return machine_.screen.framebuffer().take_changes(); }
    const Screen& screen() const { return machine_.screen; }
    const Scenario& scenario() const { return machine_.scenario; }
    const Replay& replay() const { return machine_.replay; }

    // Enter, to end the intro screen, then every key that changed the scenario, in order;
    // nothing while none has.
    std::vector<Key> way_back() const;
    std::size_t way_back_changes() const { return machine_.changing_keys.size(); }

    // The whole state, for the tools and tests that look into the running program or set
    // it up beyond what the keys reach; a build never needs it.
    Machine& machine() { return machine_; }
    const Machine& machine() const { return machine_; }

private:
    void take_keys();

    Machine machine_;
    KeyQueue typed_;
    std::vector<Key> start_keys_;
    std::size_t next_start_key_ = 0;
    bool at_a_pause_ = false;
    RoutineStack stack_;
    Routine<void> routine_;
};

}  // namespace kolmera
