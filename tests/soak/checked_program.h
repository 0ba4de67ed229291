// A program run pause by pause, with the rules of rules.h checked at every pause: the
// scenario at every restart, the replay after every frame, the pixels each pause changed,
// the frames of every phase that ran to its end. The first rule broken is kept, with the
// pause it was found at; nothing is checked after it.
#pragma once

#include <cstdint>
#include <string>

#include "pixel_changes.h"
#include "control/headless_program.h"
#include "rules.h"

namespace kolmera::soak {

struct Figures {
    long pauses = 0;
    long frames = 0;
    long restarts = 0;
    std::uint64_t pixels_in_frames = 0;
    std::uint64_t most_pixels_in_a_frame = 0;
};

class CheckedProgram {
public:
    // `palette_every`: look at every pixel's colour at every so many restarts (0: never).
    CheckedProgram(Clock& clock, RandomSource& random, long palette_every = 0);
    CheckedProgram(const CheckedProgram&) = delete;  // the running program points into it
    CheckedProgram& operator=(const CheckedProgram&) = delete;

    // Runs the program to its next pause and checks it. Not to be called once ended().
    Pause step();
    bool ended() const { return run_.ended(); }
    Machine& machine() { return run_.machine(); }

    const std::string& failure() const { return failure_; }
    const Figures& figures() const { return figures_; }

private:
    std::string fault_at(Pause pause, std::uint64_t pixels);

    HeadlessProgram run_;
    long palette_every_;
    bool started_ = false;  // the first restart has been seen
    StartValues start_;
    test::PixelChanges changes_;
    Figures figures_;
    std::string failure_;
};

}  // namespace kolmera::soak
