// kolmera-frames DRIVE N: plays N replay frames with particle 2 driven as DRIVE names
// (see drives.h), for counting the instructions of a frame under callgrind, which, unlike
// a time, comes out the same on a busy machine.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "drives.h"

int main(int argc, char** argv) {
    using namespace kolmera::bench;
    for (const Drive& drive : drives()) {
        if (argc != 3 || std::strcmp(argv[1], drive.name) != 0) continue;
        const auto program = started_program();
        drive.drive(*program);
        program->run_frames(std::atol(argv[2]));
        return 0;
    }
    std::fputs("usage: kolmera-frames DRIVE FRAMES, DRIVE one of:", stderr);
    for (const Drive& drive : drives()) std::fprintf(stderr, " %s", drive.name);
    std::fputs("\n", stderr);
    return 2;
}
