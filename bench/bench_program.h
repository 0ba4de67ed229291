// The program headless for the benchmarks: started at noon, through the intro to its first
// restart, and particle 2 put where a benchmark wants it.
#pragma once

#include <memory>

#include "control/headless_program.h"

namespace kolmera::bench {

inline constexpr float noon = 43200.0f;

// At its first restart.
std::unique_ptr<HeadlessProgram> started_program();

// `key` pressed `times` times, each played to the restart or resume it causes.
void press(HeadlessProgram& program, Key key, int times);

// Particle 2 `distance` world units from the collision point at the start of the approach,
// in its start direction: the speed the keys would give, set directly so that it can go
// beyond their reach. Two turning presses then restart with it.
void place_particle_2(HeadlessProgram& program, float distance);

}  // namespace kolmera::bench
