// The running program from inside, for the tools and tests that look into it or set it up
// beyond what the keys reach (the snapshot tool, the soak, the fuzzer, the benchmarks): the
// whole machine, its key queue, and the user's keys still waiting. A build never needs it.
#pragma once

#include "control/program.h"

namespace kolmera {

struct ProgramInsides {
    static Machine& machine(Program& p) { return p.machine_; }
    static const Machine& machine(const Program& p) { return p.machine_; }
    // The user's keys that wait for the start keys to be typed.
    static const KeyQueue& waiting_keys(const Program& p) { return p.typed_; }
};

}  // namespace kolmera
