// The places the replay benchmarks drive particle 2 to, by name: the start scenario, as
// fast as the speed keys go (far off the screen), as heavy and as light as the mass keys
// go, and placed 10^5 or 10^8 world units away.
#pragma once

#include <span>

#include "bench_program.h"

namespace kolmera::bench {

struct Drive {
    const char* name;
    void (*drive)(HeadlessProgram&);
};

std::span<const Drive> drives();

}  // namespace kolmera::bench
