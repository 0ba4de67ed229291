// The keys given at start and the way back: the program types its start keys before the
// user's, and records the keys that changed the scenario, which open it again.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "headless_run.h"
#include "platform/options/scenario_options.h"

namespace kolmera {
namespace {

using test::noon;
using test::run_headless;

bool same_scenario(const Scenario& a, const Scenario& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Runs until the program has taken every key it was given and acted on the last.
void take_all_keys(HeadlessProgram& run) {
    for (int i = 0; i < 1000000 && !run.ended(); ++i) {
        const Pause pause = run.step();
        const Program& p = run.program();
        if (p.typed_all_start_keys() && run.keys().empty() &&
            (pause == Pause::restarted || pause == Pause::resumed))
            return;
    }
    ADD_FAILURE() << "the keys were not all taken";
}

TEST(StartKeys, AreTypedBeforeAnyKeyOfTheUsers) {
    HeadlessProgram run(noon, BuildKind::first, {keys::enter, Key('3'), Key('3')});
    run.program().type(Key('1'));
    run.program().type(Key('1'));
    const KeyQueue& waiting = ProgramInsides::waiting_keys(run.program());
    // They wait until the last start key is in the queue, then follow it.
    while (!run.program().typed_all_start_keys()) {
        EXPECT_EQ(waiting.size(), 2) << "a key of the user's taken early";
        run.step();
    }
    EXPECT_EQ(run.keys().size(), 3);
    take_all_keys(run);
    EXPECT_TRUE(waiting.empty());
    // 3, 3, 1, 1 leave the mass where it started.
    EXPECT_EQ(run.machine().scenario.m2level, run_headless({"--keys", "enter", "--at", "restart"})->scenario.m2level);
    EXPECT_EQ(run.program().way_back().size(), 5u);
}

TEST(StartKeys, ALongListTakesOnePauseAKey) {
    HeadlessProgram run(noon, BuildKind::first, std::vector<Key>(1 + 500, keys::right));
    long frames = 0;
    while (!run.program().typed_all_start_keys() || !run.keys().empty())
        if (run.step() == Pause::frame) ++frames;
    EXPECT_LE(frames, 500) << "more than one frame a key";
}

TEST(WayBack, HoldsTheKeysThatChangedTheScenarioLedByEnter) {
    // "x" ends the intro; K is bound to nothing; space shows the intro, whose key ("a")
    // changes nothing; the start step 0.0002 takes three "-" and refuses the fourth.
    const std::vector<Key> typed = {Key('x'), keys::right, Key('K'), keys::right, keys::space,
                                    Key('a'), Key('-'),    Key('-'), Key('-'),    Key('-')};
    HeadlessProgram run(noon, BuildKind::first, typed);
    take_all_keys(run);
    EXPECT_EQ(scenario_command("kolmera", noon, run.program().way_back()),
              "kolmera --clock 43200.00 --keys 'enter,right*2,-*3'");

    const auto again = run_headless({"--keys", key_list_text(run.program().way_back()), "--at", "restart"});
    EXPECT_TRUE(same_scenario(again->scenario, run.machine().scenario));
}

TEST(WayBack, IsEmptyWhileNothingChanged) {
    HeadlessProgram run(noon, BuildKind::first, {keys::enter, Key('K'), keys::space, keys::enter});
    take_all_keys(run);
    EXPECT_TRUE(run.program().way_back().empty());
    EXPECT_EQ(run.program().way_back_changes(), 0u);
    EXPECT_EQ(scenario_command("kolmera", noon, run.program().way_back()), "kolmera --clock 43200.00");
}

TEST(WayBack, OpensTheSameScenarioInTheSecondBuild) {
    HeadlessProgram run(1234.5f, BuildKind::second, {keys::enter, Key('3'), keys::up, keys::function_key(11), Key('5')});
    take_all_keys(run);
    auto options = parse_snapshot_options({"--second-build", "--clock", "1234.50", "--keys",
                                           key_list_text(run.program().way_back()), "--at", "restart"});
    ASSERT_TRUE(options.options) << options.error;
    HeadlessProgram again(*options.options->clock, BuildKind::second, options.options->keys);
    run_snapshot(again, *options.options);
    EXPECT_TRUE(same_scenario(again.machine().scenario, run.machine().scenario));
}

}  // namespace
}  // namespace kolmera
