#include "platform/headless/gif_pass.h"

#include <cmath>

#include "control/frame_pacing.h"
#include "platform/headless/gif_file.h"

namespace kolmera {

namespace {

constexpr double seconds_per_picture = 0.02;
const long frames_per_picture = std::lround(seconds_per_picture / FramePacer::seconds_per_frame);

// The moment a frame is shown on the desktop, to the nearest hundredth of a second. Each
// delay is the difference of two such moments, so the delays add up to the pass.
long hundredths_at(long frames) {
    return std::lround(static_cast<double>(frames) * FramePacer::seconds_per_frame * 100.0);
}

}  // namespace

bool write_pass_gif(HeadlessProgram& run, std::FILE* file, GifPass& pass, std::string& error) {
    const Framebuffer& screen = run.machine().screen.framebuffer();
    GifFile gif;
    if (!gif.open(file, error)) return false;
    gif.add_picture(screen, 0);
    long frames = 0;
    for (Pause pause = Pause::restarted; pause != Pause::departed;) {
        pause = run.step();
        if (pause == Pause::frame && ++frames % frames_per_picture == 0)
            gif.add_picture(screen, hundredths_at(frames));
    }
    const bool ok = gif.finish(hundredths_at(frames), error);
    pass = {frames, gif.pictures_written()};
    return ok;
}

}  // namespace kolmera
