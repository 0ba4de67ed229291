// The program from start to end: start-up, the intro screen, then the replay of the
// collision for ever, until Esc. It pauses after every replay frame and while it waits for
// the clock; the build that drives it decides how fast it goes on.
#pragma once

#include "control/machine.h"
#include "control/routine.h"

namespace kolmera {

// Finishes with the exit status, 0.
Routine<int> run_program(Machine& m, Services services);

// The running program, for a build to drive.
class Program {
public:
    Program(Machine& m, Services services);
    Program(const Program&) = delete;  // its routines point at its stack
    Program& operator=(const Program&) = delete;
    // Runs to the next pause and says which one. Not to be called once ended().
    Pause resume();
    bool ended() const { return routine_.done(); }
    // The pause it stands at; `wait` before it has started.
    Pause last_pause() const { return stack_.pause; }
    int exit_status() const { return routine_.result().value_or(0); }

private:
    RoutineStack stack_;
    Routine<int> routine_;
};

}  // namespace kolmera
