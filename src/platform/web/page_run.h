// One run of the program in the page, from its start to Esc: the clock and random source it
// reads, the program, and the pacing of its replay frames. A fresh run is a fresh PageRun;
// it is large, so it lives on the heap.
#pragma once

#include "control/frame_pacing.h"
#include "control/program.h"
#include "platform/random_source.h"
#include "platform/web/page_clock.h"

namespace kolmera {

struct PageRun {
    PageClock clock;
    SplitMix64Random random;
    Program program{clock, random};
    FramePacer pacer;
};

}  // namespace kolmera
