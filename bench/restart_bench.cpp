// The cost of a restart and of its parts: the program's own restart point (outcome, panel,
// start picture, momentum diagram), clearing the screen, the status panel (which clears
// first), the start picture and the momentum diagram; and a restart the way a key causes
// it, from the frame that polls the key to the restart drawn.
#include <benchmark/benchmark.h>

#include "bench_program.h"
#include "control/replay_cycle.h"
#include "display/momentum_diagram.h"
#include "display/scene.h"
#include "display/status_panel.h"

namespace kolmera::bench {
namespace {

void drawing(benchmark::State& state, void (*draw)(Machine&)) {
    const auto program = started_program();
    for (auto _ : state) {
        draw(program->machine());
        benchmark::ClobberMemory();
    }
}

BENCHMARK_CAPTURE(drawing, restart, restart_point);
BENCHMARK_CAPTURE(drawing, clear_screen, [](Machine& m) { m.screen.clear(); });
BENCHMARK_CAPTURE(drawing, status_panel,
                  [](Machine& m) { print_status_panel(m.screen, m.scenario); });
BENCHMARK_CAPTURE(drawing, start_picture,
                  [](Machine& m) { draw_start_picture(m.screen, m.scenario); });
BENCHMARK_CAPTURE(drawing, momentum_diagram,
                  [](Machine& m) { draw_momentum_diagram(m.screen, m.scenario); });

// "2" and "5" in turn: e steps down and up again, every press a restart.
void restart_by_key(benchmark::State& state) {
    const auto program = started_program();
    bool down = true;
    for (auto _ : state) {
        program->press(down ? Key('2') : Key('5'));
        down = !down;
    }
}
BENCHMARK(restart_by_key);

}  // namespace
}  // namespace kolmera::bench
