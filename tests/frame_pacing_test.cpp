// The real-time pace of the live builds: the keys given at start are typed without it, in
// a bounded time each refresh, and an Esc of the user's is never held behind them.
#include <gtest/gtest.h>

#include <vector>

#include "control/frame_pacing.h"
#include "control/program_insides.h"
#include "control/virtual_clock.h"
#include "platform/time/random_source.h"

namespace kolmera {
namespace {

// A monotonic clock that moves on a millisecond each time it is read, so that a refresh's
// typing time runs out after a few readings.
double seconds_read = 0;
double read_a_millisecond() { return seconds_read += 0.001; }
// A monotonic clock that stands still: typing never runs out of time.
double standing_still() { return 0; }

struct PacedRun {
    explicit PacedRun(std::vector<Key> start_keys)
        : program(clock, random, std::move(start_keys)) {}
    // One refresh of a live build that is due a single frame, the clock moving on a tick.
    void refresh(double (*now)() = standing_still) {
        play_frames(program, 1, now() + start_key_seconds, now);
        clock.tick();
    }
    // Refreshes until the intro has taken its key.
    void through_the_intro(double (*now)() = standing_still) {
        for (int i = 0; i < 100 && program.last_pause() == Pause::wait; ++i) refresh(now);
    }
    const Scenario& scenario() const { return ProgramInsides::machine(program).scenario; }
    VirtualClock clock{43200.0f};
    SplitMix64Random random;
    Program program;
};

// 0.5 ms a frame: 10.25 ms are 20 frames and half a frame owed; after a stall 50 ms, 100
// frames, at the most.
TEST(FramePacing, FramesFallDueFromTheEndOfAWaitForTheClock) {
    FramePacer pacer;
    EXPECT_EQ(pacer.frames_due(10.0), 1) << "the first";
    EXPECT_EQ(pacer.frames_due(10.5), 100) << "a stall";
    pacer.none_due_before(11.0);
    EXPECT_EQ(pacer.frames_due(11.0), 0) << "a wait for the clock is no stall";
    EXPECT_EQ(pacer.frames_due(11.01025), 20);
    pacer.none_due_before(12.0);
    EXPECT_EQ(pacer.frames_due(11.5), 0) << "a key came first";
    EXPECT_EQ(pacer.frames_due(11.51), 20) << "counted from the key, with the half frame owed";
}

TEST(FramePacing, TypesALongStartListWithinOneRefresh) {
    std::vector<Key> keys{keys::enter};
    keys.insert(keys.end(), 180, keys::right);
    PacedRun run(keys);
    run.through_the_intro();
    EXPECT_TRUE(run.program.typed_all_start_keys());
    run.refresh();  // the frame that polled the last key hands it over here
    EXPECT_GE(run.scenario().v2level, 10.0f) << "180 steps up in two refreshes";
}

TEST(FramePacing, GivesControlBackOnceARefreshsTypingTimeIsSpent) {
    std::vector<Key> keys{keys::enter};
    keys.insert(keys.end(), 5000, Key('x'));  // each resumes the replay: one frame a key
    PacedRun run(keys);
    run.through_the_intro(read_a_millisecond);
    EXPECT_FALSE(run.program.typed_all_start_keys()) << "typed on after its time was spent";
    for (int i = 0; i < 5000 && !run.program.typed_all_start_keys(); ++i) run.refresh(read_a_millisecond);
    EXPECT_TRUE(run.program.typed_all_start_keys());
}

TEST(FramePacing, AnEscOfTheUsersEndsTheProgramAmidTheStartKeys) {
    std::vector<Key> keys{keys::enter, keys::up, keys::up};
    keys.insert(keys.end(), 300000, keys::up);
    PacedRun run(keys);
    run.through_the_intro(read_a_millisecond);
    ASSERT_FALSE(run.program.typed_all_start_keys());
    run.program.type(Key('3'));  // waits for the start keys, as the user's keys do
    run.program.type(keys::esc);
    // The frame that polls Esc ends the program as it goes on, at the next refresh.
    for (int i = 0; i < 2 && !run.program.ended(); ++i) run.refresh(read_a_millisecond);
    EXPECT_TRUE(run.program.ended());
    // The way back names the scenario on the screen: the start keys typed so far.
    const std::vector<Key> way_back = run.program.way_back();
    ASSERT_GE(way_back.size(), 2u);
    EXPECT_LT(way_back.size(), keys.size());
    for (std::size_t i = 1; i < way_back.size(); ++i) EXPECT_EQ(way_back[i], keys::up);
}

}  // namespace
}  // namespace kolmera
