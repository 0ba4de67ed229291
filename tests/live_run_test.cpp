// The live loop with a build of the test's own and a clock the test turns: what it shows,
// when it waits, how it ends.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "control/live_run.h"

namespace kolmera {
namespace {

// Monotonic seconds that pass only as the test lets them: ten microseconds each time they are
// read, and the whole of every wait.
double seconds_now = 1000.0;
double read_seconds() { return seconds_now += 1e-5; }

constexpr float noon = 43200.0f;

struct FakeBuild final : PacedBuild {
    const LiveRun* run = nullptr;
    // Called before each round's keys are taken, with the round's number from 0: pushes
    // the user's keys, or says false to ask to end.
    std::function<bool(int round, KeyQueue& typed)> user = [](int, KeyQueue&) { return true; };
    bool output_goes_at_show = false;
    bool output_goes_at_wait = false;
    int rounds = 0;
    int shows = 0;
    int shows_after_the_end = 0;
    std::vector<std::vector<Key>> way_backs;  // as each change reported it
    std::vector<double> waits_while_typing, waits_after_typing;

    bool take_keys(KeyQueue& typed) override { return user(rounds++, typed); }
    bool show(const Screen&, const ChangedRegions&) override {
        ++shows;
        if (run->ended()) ++shows_after_the_end;
        return !output_goes_at_show;
    }
    void way_back_changed(const LiveRun& r) override { way_backs.push_back(r.way_back()); }
    double refresh_period() override { return 1.0 / 60.0; }
    bool wait(double seconds) override {
        (run->typing_start_keys() ? waits_while_typing : waits_after_typing).push_back(seconds);
        seconds_now += seconds;
        return !output_goes_at_wait;
    }
};

std::vector<Key> enter_then(std::size_t count, Key key) {
    std::vector<Key> keys{keys::enter};
    keys.insert(keys.end(), count, key);
    return keys;
}

// Esc from the user once `round` has come.
std::function<bool(int, KeyQueue&)> esc_at(int round) {
    return [round](int r, KeyQueue& typed) {
        if (r == round) typed.push(keys::esc);
        return true;
    };
}

TEST(LiveRun, ShowsNothingOnceTheProgramHasEnded) {
    LiveRun run(noon, BuildKind::first, {keys::enter, Key('3')}, read_seconds);
    FakeBuild build;
    build.run = &run;
    build.user = esc_at(50);
    EXPECT_EQ(run.run(build), LiveEnd::program_ended);
    EXPECT_TRUE(run.ended());
    EXPECT_GT(build.shows, 10);
    EXPECT_EQ(build.shows_after_the_end, 0);
    EXPECT_EQ(build.rounds, 51) << "ended in the round of the Esc";
}

TEST(LiveRun, TellsOfEachChangeOfTheWayBackOnce) {
    LiveRun run(noon, BuildKind::first, {keys::enter}, read_seconds);
    FakeBuild build;
    build.run = &run;
    // A key of the user's every 50 rounds, well after the intro has taken Enter.
    const std::vector<Key> typed{Key('3'), Key('x'), Key('3'), Key('1'), keys::space, keys::esc};
    build.user = [&](int round, KeyQueue& keys) {
        if (round % 50 == 0 && round >= 100 && round / 50 - 2 < static_cast<int>(typed.size()))
            keys.push(typed[static_cast<std::size_t>(round / 50 - 2)]);
        return true;
    };
    ASSERT_EQ(run.run(build), LiveEnd::program_ended);
    // Three keys change the scenario; the unbound x and the space of the intro do not.
    const std::vector<std::vector<Key>> expected{
        {keys::enter, Key('3')},
        {keys::enter, Key('3'), Key('3')},
        {keys::enter, Key('3'), Key('3'), Key('1')},
    };
    EXPECT_EQ(build.way_backs, expected);
}

TEST(LiveRun, WaitsForNoRefreshWhileStartKeysAreTyped) {
    LiveRun run(noon, BuildKind::first, enter_then(20000, keys::up), read_seconds);
    FakeBuild build;
    build.run = &run;
    bool typing_began = false;
    build.user = [&](int, KeyQueue& typed) {
        typing_began = typing_began || run.typing_start_keys();
        if (typing_began && !run.typing_start_keys()) typed.push(keys::esc);
        return true;
    };
    ASSERT_EQ(run.run(build), LiveEnd::program_ended);
    ASSERT_GT(build.waits_while_typing.size(), 10u) << "the keys typed in slices, round after round";
    for (double seconds : build.waits_while_typing) EXPECT_EQ(seconds, 0.0);
    ASSERT_FALSE(build.waits_after_typing.empty());
    EXPECT_GT(build.waits_after_typing.back(), 0.0) << "the refresh waited for once they are typed";
    EXPECT_EQ(run.way_back().size(), 20001u) << "every key typed before the Esc";
}

TEST(LiveRun, AnEscOfTheUsersEndsTheStartKeys) {
    LiveRun run(noon, BuildKind::second, enter_then(1000000, keys::up), read_seconds);
    FakeBuild build;
    build.run = &run;
    int typing_rounds = 0;
    build.user = [&](int, KeyQueue& typed) {
        if (run.typing_start_keys() && ++typing_rounds == 3) {
            // A queue's worth of keys waits behind the start keys, and goes with them; the
            // Esc after them still gets through.
            for (int i = 0; i < KeyQueue::capacity; ++i) typed.push(Key('3'));
            typed.push(keys::esc);
        }
        return true;
    };
    ASSERT_EQ(run.run(build), LiveEnd::program_ended);
    EXPECT_LE(typing_rounds, 5);
    const std::vector<Key> way_back = run.way_back();
    ASSERT_GE(way_back.size(), 2u);
    EXPECT_LT(way_back.size(), 1000001u);
    for (std::size_t i = 1; i < way_back.size(); ++i) ASSERT_EQ(way_back[i], keys::up);
}

TEST(LiveRun, SaysHowItEnded) {
    struct Case {
        const char* name;
        std::function<void(FakeBuild&)> set_up;
        LiveEnd end;
        int status;
    };
    const Case cases[] = {
        {"Esc", [](FakeBuild& b) { b.user = esc_at(5); }, LiveEnd::program_ended, 0},
        {"the window closed", [](FakeBuild& b) { b.user = [](int round, KeyQueue&) { return round < 5; }; },
         LiveEnd::asked_to_end, 0},
        {"the output gone at show", [](FakeBuild& b) { b.output_goes_at_show = true; }, LiveEnd::output_gone, 1},
        {"the output gone at wait", [](FakeBuild& b) { b.output_goes_at_wait = true; }, LiveEnd::output_gone, 1},
    };
    for (const Case& c : cases) {
        LiveRun run(noon, BuildKind::first, {keys::enter}, read_seconds);
        FakeBuild build;
        build.run = &run;
        c.set_up(build);
        const LiveEnd end = run.run(build);
        EXPECT_EQ(end, c.end) << c.name;
        EXPECT_EQ(live_end_line(end).status, c.status) << c.name;
        EXPECT_TRUE(live_end_line(end).way_back) << c.name;
        EXPECT_EQ(build.shows_after_the_end, 0) << c.name;
    }
}

}  // namespace
}  // namespace kolmera
