// Text: one value formatted into a template field, in each of its forms (normal width,
// the whole number after "%", the exponential form), a whole panel row, and the intro page.
#include <benchmark/benchmark.h>

#include "bench_program.h"
#include "display/intro_screen.h"
#include "display/number_format.h"

namespace kolmera::bench {
namespace {

void field(benchmark::State& state, float value, int integer_places, int decimals) {
    for (auto _ : state) benchmark::DoNotOptimize(format_field(value, integer_places, decimals));
}
BENCHMARK_CAPTURE(field, normal, 1.0f, 3, 4);
BENCHMARK_CAPTURE(field, negative_small, -0.5f, 1, 4);
BENCHMARK_CAPTURE(field, whole_after_percent, 1234567.0f, 3, 4);
BENCHMARK_CAPTURE(field, exponential, -12345678.0f, 3, 4);
BENCHMARK_CAPTURE(field, playback, 0.25f, 1, 2);

void panel_row(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(fill_template("(vx2,vy2),m2 : (###.####,###.####),###.####   ",
                                               {-1.2345f, 0.5f, 2.25f}));
}
BENCHMARK(panel_row);

void intro_page(benchmark::State& state) {
    const auto program = started_program();
    for (auto _ : state) {
        print_intro_page(program->machine().screen);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(intro_page);

}  // namespace
}  // namespace kolmera::bench
