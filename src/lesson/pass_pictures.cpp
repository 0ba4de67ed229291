#include "lesson/pass_pictures.h"

#include <cmath>

#include "control/frame_pacing.h"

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

long take_pass_pictures(const Framebuffer& screen, const StepToPause& step, const TakePicture& take) {
    take(screen, 0);
    long frames = 0;
    for (Pause pause = Pause::restarted; pause != Pause::departed;) {
        pause = step();
        if (pause == Pause::frame && ++frames % frames_per_picture == 0) take(screen, hundredths_at(frames));
    }
    // The pass ends on what the program shows at its end, the diagram after the departure:
    // it takes the place of a picture of the same moment and stays for the least a GIF
    // shows, one hundredth.
    const long end = hundredths_at(frames);
    take(screen, end);
    return end + 1;
}

}  // namespace kolmera
