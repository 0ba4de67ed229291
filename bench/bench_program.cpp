#include "bench_program.h"

#include "model/scenario.h"

namespace kolmera::bench {

BenchProgram::BenchProgram(float clock)
    : machine_(std::make_unique<Machine>()), clock_(clock),
      program_(*machine_, Services{clock_, random_}) {
    machine_->keys.push(keys::enter);
    for (;;) {
        const Pause pause = program_.resume();
        if (pause == Pause::restarted) break;
        if (pause == Pause::wait) clock_.tick();
    }
}

void BenchProgram::press(Key key, int times) {
    for (int i = 0; i < times; ++i) {
        machine_->keys.push(key);
        Pause pause;
        do pause = program_.resume();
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
    while (program_.resume() != Pause::frame) {}
}

}  // namespace kolmera::bench
