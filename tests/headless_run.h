// The program run headless, as kolmera-snapshot runs it, for tests that read its state and
// its screen afterwards.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "control/headless_program.h"
#include "platform/headless/snapshot_options.h"
#include "platform/headless/snapshot_run.h"

namespace kolmera::test {

inline constexpr float noon = 43200.0f;

// `args` as on the snapshot tool's command line; the clock defaults to noon. The program
// where it stopped.
inline std::shared_ptr<const HeadlessProgram> run_snapshot_tool(std::vector<std::string> args) {
    args.insert(args.begin(), {"--clock", "43200"});
    const ParsedOptions parsed = parse_snapshot_options(args);
    EXPECT_TRUE(parsed.options) << parsed.error;
    const SnapshotOptions options = parsed.options.value_or(SnapshotOptions{});
    auto run = std::make_shared<HeadlessProgram>(options.clock.value_or(noon), options.build, options.keys);
    if (parsed.options) run_snapshot(*run, options);
    return run;
}

// The same; the state of the program where it stopped.
inline std::shared_ptr<const Machine> run_headless(std::vector<std::string> args) {
    auto run = run_snapshot_tool(std::move(args));
    return {run, &run->machine()};
}

// A program driven pause by pause, at noon unless a test says otherwise.
struct Driver : HeadlessProgram {
    explicit Driver(float clock = noon) : HeadlessProgram(clock) {}
};

// Text of row `row` (1 to 30) as read back from the pixels.
std::string screen_row(const Machine& m, int row);
// Text of row `row` as the screen keeps it: what was printed there since the last clear, a
// space where nothing was.
std::string printed_row(const Machine& m, int row);

}  // namespace kolmera::test
