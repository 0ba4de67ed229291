// The replay cycle: phases, the collision moment, and where each key sends control.
#include <gtest/gtest.h>

#include <memory>
#include <cstring>
#include <ostream>

#include "case_names.h"
#include "headless_run.h"

namespace kolmera {
namespace {

using test::Driver;
using test::run_headless;

// The keys are a list in the form the --keys option takes, and the frames are what one phase then
// lasts.
struct PhaseLength {
    const char* keys;
    long frames;
};

void PrintTo(const PhaseLength& c, std::ostream* os) { *os << c.keys; }

class FramesPerPhase : public testing::TestWithParam<PhaseLength> {};

// Both phases must last equally long, since each one adds the same step to t until it passes 1.
// The sum is a float and carries its rounding: a quarter of the starting speed gives 19998 frames,
// not four times the 5001 of the start, so the counts cannot be had by dividing.
TEST_P(FramesPerPhase, FollowFromTheAccumulatedStep) {
    for (const char* stop : {"collision", "departure"}) {
        const auto m = run_headless({"--keys", GetParam().keys, "--at", stop});
        EXPECT_EQ(m->replay.frames_last_phase, GetParam().frames) << stop;
        EXPECT_GT(m->replay.t, 1.0f);
    }
}

// The key lists hold commas, signs and stars, which a test name may not contain, so case_name
// turns them into names.
INSTANTIATE_TEST_SUITE_P(Steps, FramesPerPhase,
                         testing::Values(PhaseLength{"enter", 5001}, PhaseLength{"enter,+*16", 1001},
                                         PhaseLength{"enter,-*3", 19998}),
                         [](const auto& info) { return test::case_name(info.param.keys); });

TEST(ReplayCycle, RepeatsApproachAndDepartureWithoutReprintingThePanel) {
    Driver d;
    ASSERT_TRUE(d.start());
    const Pause expected[] = {Pause::collision, Pause::departed, Pause::collision,
                              Pause::departed, Pause::collision};
    for (Pause p : expected) {
        Pause got;
        // Runs over the ordinary frames to the next event. A restart between the phases would show
        // up here as a pause of its own and break the expected sequence.
        do got = d.step();
        while (got == Pause::frame);
        EXPECT_EQ(got, p);
    }
    EXPECT_EQ(test::screen_row(d.machine(), 1).substr(0, 43), "(vx1,vy1),m1 : (  1.0000,  0.0000),  1.0000");
}

TEST(ReplayCycle, KeysTypedTogetherAreHandledOnePerFrameInOrder) {
    Driver d;
    ASSERT_TRUE(d.start());
    // All four keys wait in the queue before the first step. Each takes two steps, a frame that
    // polls it and a pause that answers it, and the next key is not touched in between.
    for (Key k : {Key('3'), Key('3'), Key('x'), Key('1')}) d.machine().keys.push(k);
    const Pause expected[] = {Pause::frame, Pause::restarted, Pause::frame, Pause::restarted,
                              Pause::frame, Pause::resumed,   Pause::frame, Pause::restarted};
    for (Pause p : expected) EXPECT_EQ(d.step(), p);
    // Two presses of 3 and one of 1 leave the level one press up, and the x between them changes
    // nothing.
    EXPECT_FLOAT_EQ(d.machine().scenario.m2level, 1.05f);
}

TEST(ReplayCycle, ResumeRecomputesNothingAndLeavesTheInterruptedFrame) {
    Driver d;
    ASSERT_TRUE(d.start());
    ASSERT_TRUE(d.run_until(Pause::collision));
    // A departure takes 5001 frames at this speed, so 3000 of them stop well inside it and the key
    // interrupts a phase that is really under way.
    for (int i = 0; i < 3000; ++i) d.step();  // into the departure
    const Replay interrupted = d.machine().replay;
    const Scenario before = d.machine().scenario;

    d.machine().keys.push(Key('q'));
    EXPECT_EQ(d.step(), Pause::frame);  // the frame that polls the key
    // The copy has to be taken between the two steps, after the polling frame has drawn and before
    // the resume could change the picture.
    const auto polled = std::make_unique<Framebuffer>(d.program().framebuffer());
    EXPECT_EQ(d.step(), Pause::resumed);
    // Comparing bytes covers every field of the scenario, including those the panel does not
    // print.
    EXPECT_EQ(std::memcmp(&d.machine().scenario, &before, sizeof before), 0);

    // Nothing was cleared or drawn: the panel and the circles of the frame that polled the
    // key are still there, pixel for pixel.
    EXPECT_EQ(test::screen_row(d.machine(), 1).substr(0, 12), "(vx1,vy1),m1");
    EXPECT_TRUE(d.program().framebuffer().pixels == polled->pixels);
    EXPECT_GT(interrupted.t, 0.3f);
}

TEST(ReplayCycle, ResumeStartsTheApproachAgainFromTheStart) {
    Driver d;
    ASSERT_TRUE(d.start());
    for (int i = 0; i < 100; ++i) d.step();
    // Home has no action of its own here, so it resumes the replay as any such key does.
    d.machine().keys.push(keys::home);
    d.step();
    ASSERT_EQ(d.step(), Pause::resumed);
    EXPECT_EQ(d.step(), Pause::frame);
    // The interrupted approach had run for 100 frames, so a t of exactly 0 shows that it begins
    // anew and does not go on. Particle 1 is then at minus its velocity, which is 1.
    EXPECT_EQ(d.machine().replay.t, 0.0f);
    EXPECT_EQ(d.machine().replay.x1, -1.0f);
}

TEST(ReplayCycle, EscEndsFromEitherPhaseAndFromTheIntro) {
    struct Case {
        const char* name;
        Pause reach;
        int frames_after;
    };
    // Ten frames after the first frame, or after the collision, still lie deep inside the phase,
    // so the key meets the replay loop and not a change of phase.
    for (const Case& c : {Case{"approach", Pause::frame, 10}, Case{"departure", Pause::collision, 10}}) {
        Driver d;
        ASSERT_TRUE(d.start());
        ASSERT_TRUE(d.run_until(c.reach));
        for (int i = 0; i < c.frames_after; ++i) d.step();
        d.machine().keys.push(keys::esc);
        // The first step polls the key and the second acts on it.
        d.step();
        d.step();
        EXPECT_TRUE(d.program().ended()) << c.name;
    }
    // The second list reaches the intro by way of a running replay, the first meets it at the
    // start.
    for (const char* keys : {"esc", "enter,space,esc"}) {
        EXPECT_TRUE(test::run_snapshot_tool({"--keys", keys, "--state"})->ended()) << keys;
    }
}

TEST(ReplayCycle, SpaceShowsTheIntroThenRestartsWithTheSameScenario) {
    Driver d;
    ASSERT_TRUE(d.start());
    // The key 3 moves the scenario away from its starting values first, so an intro that reset
    // them would fail the comparison at the end.
    d.machine().keys.push(Key('3'));
    ASSERT_TRUE(d.run_until(Pause::restarted));
    const Scenario before = d.machine().scenario;
    d.machine().keys.push(keys::space);
    ASSERT_TRUE(d.run_until(Pause::wait));
    EXPECT_EQ(test::screen_row(d.machine(), 6).substr(29, 7), "Kolmera");
    d.machine().keys.push(keys::space);  // on the intro space only returns
    EXPECT_TRUE(d.run_until(Pause::restarted, 100));
    EXPECT_EQ(std::memcmp(&d.machine().scenario, &before, sizeof before), 0);
    EXPECT_EQ(test::screen_row(d.machine(), 2).substr(0, 12), "(vx2,vy2),m2");
}

}  // namespace
}  // namespace kolmera
