// The program as the live loop (control/live_run.h) and the headless driver
// (control/headless_program.h) drive it. A build never makes one itself: it hands
// the live loop its window, its key reading and its wait.
//
// Create: `auto program = std::make_unique<Program>(clock, random, start_keys);` with the
//   clock the program reads (seconds since midnight, platform/time/clock.h) and the random source
//   its start scenario is drawn from (platform/time/random_source.h). Both must outlive the
//   program. The program owns everything else: the screen, the key queue, the scenario, the
//   replay. `start_keys` (a --keys list, platform/options/scenario_options.h) are typed after start:
//   each at the first pause at which the key queue is empty.
// Feed in: a build pushes every key the user types (platform/keys/key.h) into `typed_keys()`,
//   the one queue between the build and the program; the program takes them into its key
//   queue when it resumes, once the keys given at start are all typed (until then they
//   wait, a queue's worth at the most). Esc alone is never held back: typed while start keys
//   remain, it is the next key the program polls, and the keys given at start end there. A
//   key typed into a full queue is dropped. The program reads the clock and the random
//   source itself.
// Go on: `resume()` runs to the next pause (control/frame_pacing.h paces it in real time).
// Read out: `framebuffer()`, 640 x 480 palette indices, and `screen()`, which also knows the
//   cells that hold printed text; `take_changes()` says where its pixels changed since the
//   last call; `ended()` once Esc has ended the program (its only way out); `way_back()`,
//   the keys that open the scenario on the screen again from the same first clock reading,
//   and `way_back_changes()`, which counts up whenever they change. The pacing
//   (control/frame_pacing.h) also reads `last_pause()` and `typed_all_start_keys()`. Tools
//   and tests look further in through control/program_insides.h.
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

    // Where a build pushes the user's keys, on their way into the key queue.
    KeyQueue& typed_keys() { return typed_; }

    // Runs to the next pause and says which one. Not to be called once ended().
    Pause resume();
    bool ended() const { return routine_.done(); }
    // The pause it stands at; `wait` before it has started.
    Pause last_pause() const { return stack_.pause; }
    // At a clock wait (`last_pause()` is `wait`, once started): the reading that ends it.
    ClockWait clock_wait() const { return machine_.clock_wait; }
    // No key given at start is left to type: all typed, or an Esc of the user's cut them short.
    bool typed_all_start_keys() const { return next_start_key_ == start_keys_.size(); }
    // How many of the keys given at start are typed, in whole per cent (100 with none given).
    int start_keys_typed_percent() const {
        return start_keys_.empty() ? 100 : static_cast<int>(next_start_key_ * 100 / start_keys_.size());
    }
    // Keys given at start are still to be acted on: some not yet typed, or the last of them
    // (with any of the user's that followed it) still in the key queue.
    bool acting_on_start_keys() const {
        return !typed_all_start_keys() || (!start_keys_.empty() && !machine_.keys.empty());
    }

    const Screen& screen() const { return machine_.screen; }
    const Framebuffer& framebuffer() const { return machine_.screen.framebuffer(); }
    // Where the framebuffer changed since the last call.
    ChangedRegions take_changes() { return machine_.screen.framebuffer().take_changes(); }

    // Enter, to end the intro screen, then every key that changed the scenario, in order;
    // nothing while none has.
    std::vector<Key> way_back() const;
    std::size_t way_back_changes() const { return machine_.changing_keys.size(); }

private:
    friend struct ProgramInsides;
    void take_keys();
    // While keys given at start remain: the next of them, or the user's Esc.
    void take_start_key();

    Machine machine_;
    KeyQueue typed_{KeyQueue::KeepingEsc{}};  // Esc ends the start keys, however many wait
    std::vector<Key> start_keys_;
    std::size_t next_start_key_ = 0;
    bool at_a_pause_ = false;
    RoutineStack stack_;
    Routine<void> routine_;
};

}  // namespace kolmera
