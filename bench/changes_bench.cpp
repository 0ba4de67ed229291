// How much of the picture a build converts and sends at each display refresh (60 Hz: 33
// replay frames of 0.5 ms), by the framebuffer's record of changes, for each drive of
// particle 2: the band spans it keeps, against whole eight-row bands and one box around
// all changes.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "drives.h"

namespace kolmera::bench {
namespace {

constexpr int frames_per_refresh = 33;

void changed_pixels(benchmark::State& state, const Drive& drive) {
    const auto program = started_program();
    drive.drive(*program);
    program->program().take_changes();
    double spans = 0, bands = 0, one_box = 0;
    for (auto _ : state) {
        program->run_frames(frames_per_refresh);
        const ChangedRegions changes = program->program().take_changes();
        PixelBox all{Framebuffer::width, Framebuffer::height, -1, -1};
        for (int band = 0; band < ChangedRegions::bands; ++band) {
            const PixelBox b = changes.box_of_band(band);
            if (b.empty()) continue;
            bands += Framebuffer::width * ChangedRegions::band_height;
            all = {std::min(all.left, b.left), std::min(all.top, b.top), std::max(all.right, b.right),
                   std::max(all.bottom, b.bottom)};
        }
        changes.for_each_box([&](const PixelBox& b) { spans += (b.right - b.left + 1.0) * (b.bottom - b.top + 1); });
        if (!all.empty()) one_box += (all.right - all.left + 1.0) * (all.bottom - all.top + 1);
    }
    const double refreshes = static_cast<double>(state.iterations());
    state.counters["span_pixels"] = spans / refreshes;
    state.counters["band_pixels"] = bands / refreshes;
    state.counters["one_box_pixels"] = one_box / refreshes;
}

const bool registered = [] {
    for (const Drive& drive : drives())
        benchmark::RegisterBenchmark((std::string("changed_pixels_a_refresh/") + drive.name).c_str(),
                                     changed_pixels, drive);
    return true;
}();

}  // namespace
}  // namespace kolmera::bench
