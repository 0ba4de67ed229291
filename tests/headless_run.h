// Runs the program headless, as kolmera-snapshot does, for tests that read its state and
// its screen afterwards.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "control/machine.h"
#include "platform/headless/headless_program.h"
#include "platform/headless/snapshot_options.h"
#include "platform/headless/snapshot_run.h"

namespace kolmera::test {

inline constexpr float noon = 43200.0f;

// `args` as on the snapshot tool's command line; the clock defaults to noon.
inline std::unique_ptr<Machine> run_headless(std::vector<std::string> args) {
    args.insert(args.begin(), {"--clock", "43200"});
    const ParsedOptions parsed = parse_snapshot_options(args);
    EXPECT_TRUE(parsed.options) << parsed.error;
    auto m = std::make_unique<Machine>();
    if (parsed.options) run_snapshot(*m, *parsed.options, parsed.options->clock.value_or(noon));
    return m;
}

// A program driven pause by pause on a virtual clock that ticks at every wait.
class Driver {
public:
    explicit Driver(float clock = noon)
        : machine(std::make_unique<Machine>()), run_(*machine, clock), program(run_.program()) {}

    Pause step() { return run_.step(); }
    long ticks() const { return run_.ticks(); }
    // Steps until `pause` (true) or the end of the program (false); at most `limit` steps.
    bool run_until(Pause pause, long limit = 1000000) {
        for (long i = 0; i < limit; ++i) {
            if (step() == pause && !program.ended()) return true;
            if (program.ended()) return false;
        }
        ADD_FAILURE() << "no such pause within " << limit << " steps";
        return false;
    }
    // Through the intro screen with Enter, to the first restart.
    void start() {
        machine->keys.push(keys::enter);
        run_until(Pause::restarted);
    }
    Machine& m() { return *machine; }

    std::unique_ptr<Machine> machine;

private:
    HeadlessProgram run_;

public:
    Program& program;
};

// Text of row `row` (1 to 30) as read back from the pixels.
std::string screen_row(const Machine& m, int row);

}  // namespace kolmera::test
