// Replay frames per second, headless, at the start scenario and with particle 2 driven to
// the extremes. A frame erases and draws both particles and draws the two path lines; only
// what lies on the screen should cost, so the distance of particle 2 should not.
#include <benchmark/benchmark.h>

#include <string>

#include "drives.h"

namespace kolmera::bench {
namespace {

void replay_frames(benchmark::State& state, const Drive& drive) {
    const auto program = started_program();
    drive.drive(*program);
    for (auto _ : state) program->run_frames(1);
    state.SetItemsProcessed(state.iterations());
    state.counters["v2"] = program->machine().scenario.v2;
}

const bool registered = [] {
    for (const Drive& drive : drives())
        benchmark::RegisterBenchmark((std::string("replay_frames/") + drive.name).c_str(),
                                     replay_frames, drive);
    return true;
}();

}  // namespace
}  // namespace kolmera::bench
