// One run of the program in the page, from its start to Esc: the clock and random source it
// reads, the program, and the pacing of its replay frames. A fresh run is a fresh PageRun;
// it is large, so it lives on the heap.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "control/frame_pacing.h"
#include "control/program.h"
#include "platform/fixed_start_clock.h"
#include "platform/random_source.h"

namespace kolmera {

struct PageRun {
    PageRun(float first, std::vector<Key> start_keys)
        : first_reading(first), clock(first), program(clock, random, std::move(start_keys)) {}

    float first_reading;  // given by the address, or the time of day at start
    FixedStartClock clock;
    SplitMix64Random random;
    Program program;
    FramePacer pacer;
    std::size_t address_changes = 0;  // the program's way_back_changes() the address shows
};

}  // namespace kolmera
