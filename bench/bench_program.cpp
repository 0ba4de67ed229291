#include "bench_program.h"

#include "model/scenario.h"

namespace kolmera::bench {

BenchProgram::BenchProgram(float clock)
    : machine_(std::make_unique<Machine>()), run_(*machine_, clock) {
    machine_->keys.push(keys::enter);
    while (run_.step() != Pause::restarted) {}
}

void BenchProgram::press(Key key, int times) {
    for (int i = 0; i < times; ++i) {
        machine_->keys.push(key);
        Pause pause;
        do pause = run_.step();
        while (pause != Pause::restarted && pause != Pause::resumed);
    }
}

void BenchProgram::place_particle_2(float distance) {
    Scenario& s = machine_->scenario;
    s.v2 = distance;
    apply_velocity_rule(s);
    press(keys::down);
    press(keys::up);
}

void BenchProgram::play_frame() {
    while (run_.step() != Pause::frame) {}
}

}  // namespace kolmera::bench
