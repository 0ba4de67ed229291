/*
 * Brings a headless program to a known state, by real key presses or by writing the scenario
 * directly.
 */
#include "bench_program.h"

#include "model/scenario.h"

namespace kolmera::bench {

std::unique_ptr<HeadlessProgram> started_program() {
    auto program = std::make_unique<HeadlessProgram>(noon);
    program->start();
    return program;
}

void press(HeadlessProgram& program, Key key, int times) {
    for (int i = 0; i < times; ++i) program.press(key);
}

void place_particle_2(HeadlessProgram& program, float distance) {
    Scenario& s = program.machine().scenario;
    s.v2 = distance;
    apply_velocity_rule(s);
    // Down adds five degrees and up removes them, so the direction survives, up to rounding.
    program.press(keys::down);
    program.press(keys::up);
}

}  // namespace kolmera::bench
