// One run of the program in the page, from its start to Esc: its machine, the clock and
// random source it reads, and the pacing of its replay frames. A fresh run is a fresh
// PageRun; it is large, so it lives on the heap.
#pragma once

#include "control/machine.h"
#include "control/replay_cycle.h"
#include "platform/frame_pacer.h"
#include "platform/random_source.h"
#include "platform/web/page_clock.h"

namespace kolmera {

struct PageRun {
    Machine machine;
    PageClock clock;
    FirstBuildRandom random;
    Program program{machine, Services{clock, random}};
    FramePacer pacer;
};

}  // namespace kolmera
