#include "control/program.h"

#include "control/replay_cycle.h"

namespace kolmera {

Program::Program(Clock& clock, RandomSource& random)
    : routine_(run_program(machine_, Services{clock, random})) {
    routine_.start(stack_);
}

Pause Program::resume() { return routine_.resume_to_pause(); }

}  // namespace kolmera
