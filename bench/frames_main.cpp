// kolmera-frames DRIVE N [still]: plays N replay frames with particle 2 driven as DRIVE names
// (see drives.h), for counting the instructions of a frame under callgrind, which, unlike
// a time, comes out the same on a busy machine. With `still` it first plays on to the first
// run of `still_run` frames in a row that draw nothing, found on a second program driven
// the same way, and N (at most `still_run`) are frames of that run: two counts that differ
// only in N give the instructions of a frame that changes no pixel.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "drives.h"

namespace {

using namespace kolmera;
using namespace kolmera::bench;

constexpr long still_run = 16;

// The frames `program` plays before its first run of `still_run` frames that write
// nothing, between two pauses of any other kind as well.
long frames_before_a_still_run(HeadlessProgram& program) {
    program.program().take_changes();
    long frames = 0, still = 0;
    while (still < still_run && !program.ended()) {
        if (program.step() != Pause::frame) {
            program.program().take_changes();
            still = 0;
            continue;
        }
        ++frames;
        still = program.program().take_changes().empty() ? still + 1 : 0;
    }
    return frames - still;
}

}  // namespace

int main(int argc, char** argv) {
    const bool still = argc == 4 && std::strcmp(argv[3], "still") == 0;
    for (const Drive& drive : drives()) {
        if ((argc != 3 && !still) || std::strcmp(argv[1], drive.name) != 0) continue;
        const long frames = std::atol(argv[2]);
        if (still && (frames < 0 || frames > still_run)) break;
        long before = 0;
        if (still) {
            const auto scan = started_program();
            drive.drive(*scan);
            before = frames_before_a_still_run(*scan);
        }
        const auto program = started_program();
        drive.drive(*program);
        program->run_frames(before + frames);
        return 0;
    }
    std::fprintf(stderr, "usage: kolmera-frames DRIVE FRAMES [still], with still at most %ld frames, DRIVE one of:",
                 still_run);
    for (const Drive& drive : drives()) std::fprintf(stderr, " %s", drive.name);
    std::fputs("\n", stderr);
    return 2;
}
