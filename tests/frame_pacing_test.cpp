// The real-time pace of the live builds: the keys given at start are typed without it, and
// still give the build control back.
#include <gtest/gtest.h>

#include <vector>

#include "control/frame_pacing.h"
#include "platform/headless/virtual_clock.h"
#include "platform/random_source.h"

namespace kolmera {
namespace {

struct PacedRun {
    explicit PacedRun(std::vector<Key> start_keys)
        : program(clock, random, std::move(start_keys)) {}
    // One refresh of a live build that is due a single frame, the clock moving on a tick.
    void refresh() {
        play_frames(program, 1);
        clock.tick();
    }
    // Refreshes until the intro has taken its key.
    void through_the_intro() {
        for (int i = 0; i < 100 && program.last_pause() == Pause::wait; ++i) refresh();
    }
    VirtualClock clock{43200.0f};
    SplitMix64Random random;
    Program program;
};

TEST(FramePacing, TypesALongStartListWithinOneRefresh) {
    std::vector<Key> keys{keys::enter};
    keys.insert(keys.end(), 180, keys::right);
    PacedRun run(keys);
    run.through_the_intro();
    EXPECT_TRUE(run.program.typed_all_start_keys());
    run.refresh();  // the frame that polled the last key hands it over here
    EXPECT_GE(run.program.scenario().v2level, 10.0f) << "180 steps up in two refreshes";
}

TEST(FramePacing, GivesControlBackInTheMidstOfAHugeStartList) {
    std::vector<Key> keys{keys::enter};
    keys.insert(keys.end(), 5000, Key('x'));  // each resumes the replay: one frame a key
    PacedRun run(keys);
    run.through_the_intro();
    EXPECT_FALSE(run.program.typed_all_start_keys());
    for (int i = 0; i < 6; ++i) run.refresh();
    EXPECT_TRUE(run.program.typed_all_start_keys());
}

}  // namespace
}  // namespace kolmera
