// A clock that reads nonsense (NaN, infinite) cannot hold the program in a loop that never
// pauses: the intro still pauses once for each printing of its prompt, takes its key and
// goes on to the replay.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "case_names.h"
#include "control/headless_program.h"
#include "platform/time/random_source.h"

namespace kolmera {
namespace {

// Reads `reading` at first; after many reads without a pause it gives in and reads noon,
// so that a program that does not pause still ends the test, and the reads tell on it.
class BrokenClock final : public Clock {
public:
    explicit BrokenClock(float reading) : reading_(reading) {}
    float now() override {
        ++reads_since_pause;
        return reads_since_pause > 1000 ? 43200.0f : reading_;
    }
    long reads_since_pause = 0;

private:
    float reading_;
};

class IntroWithABrokenClock : public testing::TestWithParam<float> {};

TEST_P(IntroWithABrokenClock, PausesAndTakesItsKey) {
    BrokenClock clock(GetParam());
    SplitMix64Random random;
    HeadlessProgram program(clock, random);
    long most_reads = 0, pauses = 0;
    Pause pause;
    do {
        if (pauses == 3) program.keys().push(Key('a'));  // the first pauses with no key waiting
        pause = program.step();
        most_reads = std::max(most_reads, clock.reads_since_pause);
        clock.reads_since_pause = 0;
    } while (pause != Pause::restarted && ++pauses < 100);
    EXPECT_EQ(pause, Pause::restarted);
    EXPECT_LE(most_reads, 3) << "the program went on without pausing";
}

INSTANTIATE_TEST_SUITE_P(Readings, IntroWithABrokenClock,
                         testing::Values(std::numeric_limits<float>::quiet_NaN(),
                                         std::numeric_limits<float>::infinity(),
                                         -std::numeric_limits<float>::infinity()),
                         [](const auto& info) { return test::case_name(info.param); });

}  // namespace
}  // namespace kolmera
