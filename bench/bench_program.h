// The program headless for the benchmarks: started at a fixed clock reading, through the
// intro to its first restart, with particle 2 put where a benchmark wants it.
#pragma once

#include <memory>

#include "control/machine.h"
#include "platform/headless/headless_program.h"

namespace kolmera::bench {

inline constexpr float noon = 43200.0f;

class BenchProgram {
public:
    explicit BenchProgram(float clock = noon);
    BenchProgram(const BenchProgram&) = delete;  // the running program points into it
    BenchProgram& operator=(const BenchProgram&) = delete;

    // Each press played to the restart it causes (or to the resume, for a refused one).
    void press(Key key, int times = 1);
    // Particle 2 `distance` world units from the collision point at the start of the
    // approach, in its start direction: the speed the keys would give, set directly so that
    // it can go beyond their reach. Two turning presses then restart with it.
    void place_particle_2(float distance);
    // Plays to the end of the next replay frame.
    void play_frame();

    Machine& m() { return *machine_; }
    Program& program() { return run_.program(); }

private:
    std::unique_ptr<Machine> machine_;
    HeadlessProgram run_;
};

}  // namespace kolmera::bench
