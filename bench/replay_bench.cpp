// Replay frames per second, headless, at the start scenario and with particle 2 driven to
// the extremes. A frame erases and draws both particles and draws the two path lines; only
// what lies on the screen should cost, so the distance of particle 2 should not.
#include <benchmark/benchmark.h>

#include "bench_program.h"

namespace kolmera::bench {
namespace {

void replay_frames(benchmark::State& state, void (*drive)(BenchProgram&)) {
    BenchProgram program;
    drive(program);
    const auto& fb = program.m().screen.framebuffer();
    const auto pixels_before = fb.pixels_written;
    for (auto _ : state) program.play_frame();
    state.SetItemsProcessed(state.iterations());
    state.counters["pixels/frame"] = benchmark::Counter(
        static_cast<double>(fb.pixels_written - pixels_before) / state.iterations());
    state.counters["v2"] = program.m().scenario.v2;
}

void at_start(BenchProgram&) {}
void fast(BenchProgram& p) { p.press(keys::right, 180); }  // as far as the keys go
void heavy(BenchProgram& p) { p.press(Key('3'), 48); }
void light(BenchProgram& p) { p.press(Key('1'), 48); }
void far_1e5(BenchProgram& p) { p.place_particle_2(1e5f); }
void far_1e8(BenchProgram& p) { p.place_particle_2(1e8f); }

BENCHMARK_CAPTURE(replay_frames, start, at_start);
BENCHMARK_CAPTURE(replay_frames, fast, fast);
BENCHMARK_CAPTURE(replay_frames, heavy, heavy);
BENCHMARK_CAPTURE(replay_frames, light, light);
BENCHMARK_CAPTURE(replay_frames, away_1e5, far_1e5);
BENCHMARK_CAPTURE(replay_frames, away_1e8, far_1e8);

}  // namespace
}  // namespace kolmera::bench
