// A headless run from a start clock and keys to a stop: the one way the snapshot tool, the
// lesson's class draw and the tests reach a scenario. The keys are typed one at a time
// whenever the key queue is empty, the virtual clock moves only while the program waits, and
// an intro screen still waiting when the keys are all typed is ended with Enter. No input or
// output of its own.
#pragma once

#include <memory>
#include <vector>

#include "control/headless_program.h"
#include "platform/keys/key.h"
#include "platform/options/build_kind.h"

namespace kolmera {

// Where the run stops: at the first prompt (before any key), or after the last key has been
// acted on, at the restart or resume that follows it, at the next collision or departure, or
// after `frames` replay frames.
enum class HeadlessStop { intro, restart, collision, departure, frames };

struct HeadlessRun {
    float start_clock = 0;
    BuildKind build = BuildKind::first;
    std::vector<Key> keys;
    HeadlessStop stop = HeadlessStop::collision;
    long frames = 0;  // with HeadlessStop::frames
};

// The program where it stopped, or where it ended (an Esc among the keys).
std::unique_ptr<HeadlessProgram> run_to_stop(const HeadlessRun& run);

}  // namespace kolmera
