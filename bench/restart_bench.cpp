// The cost of a restart and of its parts: clearing the screen, the status panel (which
// clears first), the start picture and the momentum diagram; and a restart the way a key
// causes it, from the frame that polls the key to the restart drawn.
#include <benchmark/benchmark.h>

#include "bench_program.h"
#include "display/momentum_diagram.h"
#include "display/scene.h"
#include "display/status_panel.h"

namespace kolmera::bench {
namespace {

void restart(benchmark::State& state) {
    BenchProgram program;
    Machine& m = program.m();
    for (auto _ : state) {  // the restart point's steps, in its order
        compute_outcome(m.scenario);
        print_status_panel(m.screen, m.scenario);
        draw_start_picture(m.screen, m.scenario);
        draw_momentum_diagram(m.screen, m.scenario);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(restart);

void clear_screen(benchmark::State& state) {
    BenchProgram program;
    for (auto _ : state) {
        program.m().screen.clear();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(clear_screen);

void status_panel(benchmark::State& state) {
    BenchProgram program;
    for (auto _ : state) {
        print_status_panel(program.m().screen, program.m().scenario);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(status_panel);

void start_picture(benchmark::State& state) {
    BenchProgram program;
    for (auto _ : state) {
        draw_start_picture(program.m().screen, program.m().scenario);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(start_picture);

void momentum_diagram(benchmark::State& state) {
    BenchProgram program;
    for (auto _ : state) {
        draw_momentum_diagram(program.m().screen, program.m().scenario);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(momentum_diagram);

// "2" and "5" in turn: e steps down and up again, every press a restart.
void restart_by_key(benchmark::State& state) {
    BenchProgram program;
    bool down = true;
    for (auto _ : state) {
        program.press(down ? Key('2') : Key('5'));
        down = !down;
    }
}
BENCHMARK(restart_by_key);

}  // namespace
}  // namespace kolmera::bench
