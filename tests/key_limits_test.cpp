// How far each key may go: limits are tested before the step, strictly, on the single-
// precision value, and the counts of accepted presses follow from that rounding.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <ostream>
#include <vector>

#include "control/key_dispatch.h"
#include "model/scenario.h"

namespace kolmera {
namespace {

// Fixed start values in place of random ones, so that the counts of presses can be exact. The
// velocity rule comes last because it derives vx2 and vy2 from phi2 and v2.
Scenario start_scenario() {
    Scenario s;
    s.pi = single_precision_pi();
    s.phi2 = 1.0f, s.v2 = 1.5f, s.m2 = 2.0f;
    apply_velocity_rule(s);
    return s;
}

// Presses the key until the dispatch answers with something other than a restart, and leaves the
// scenario at that limit. The cap ends the loop for a key without a limit, such as the up and down
// arrows, which then counts 10001.
int accepted_presses(Scenario& s, Key key) {
    int accepted = 0;
    while (dispatch_key(s, key) == Transfer::restart) {
        ++accepted;
        if (accepted > 10000) break;
    }
    return accepted;
}

struct LimitCase {
    const char* name;
    std::vector<Key> before;  // pressed first, each until refused
    Key key;
    int accepted;
};

// GoogleTest finds this by its name and argument type and shows the case's name in its messages.
void PrintTo(const LimitCase& c, std::ostream* os) { *os << c.name; }

class KeyLimits : public testing::TestWithParam<LimitCase> {};

TEST_P(KeyLimits, AcceptsExactlyThisManyPressesThenRefuses) {
    Scenario s = start_scenario();
    for (Key k : GetParam().before) accepted_presses(s, k);
    EXPECT_EQ(accepted_presses(s, GetParam().key), GetParam().accepted);
    const Scenario refused = s;
    EXPECT_EQ(dispatch_key(s, GetParam().key), Transfer::resume);
    // Comparing the bytes covers the fields that the test does not name.
    EXPECT_EQ(std::memcmp(&s, &refused, sizeof s), 0) << "a refused key changes nothing";
}

// The counts follow from the steps. The time step starts at 0.0002 and moves by 0.00005: 16
// presses up reach 0.001, 3 down reach 0.00005. Elasticity goes from 1 to 0 in 20 steps of 0.05.
// After the 18 presses to the slowest speed, "faster" has those 18 to win back before its own 180,
// which makes 198.
INSTANTIATE_TEST_SUITE_P(
    FromStart, KeyLimits,
    testing::Values(LimitCase{"slower", {}, keys::left, 18}, LimitCase{"faster", {}, keys::right, 180},
                    LimitCase{"faster_after_slowest", {keys::left}, keys::right, 198},
                    LimitCase{"lighter", {}, Key('1'), 48}, LimitCase{"heavier", {}, Key('3'), 48},
                    LimitCase{"more_elastic", {}, Key('5'), 0},
                    LimitCase{"less_elastic", {}, Key('2'), 20},
                    LimitCase{"elastic_again", {Key('2')}, Key('5'), 20},
                    LimitCase{"faster_playback", {}, Key('+'), 16},
                    LimitCase{"slower_playback", {}, Key('-'), 3}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(KeyLimits, LevelsEndWhereRoundingPutsThem) {
    Scenario s = start_scenario();
    accepted_presses(s, Key('2'));
    // Twenty steps of 0.05 in single precision do not land on zero exactly. The limit is tested
    // before the step, so the last one may end a rounding error below it.
    EXPECT_LE(s.e, 0.0f);
    EXPECT_GT(s.e, -1e-6f);
    accepted_presses(s, Key('5'));
    EXPECT_EQ(s.e, 1.0f);

    accepted_presses(s, Key('1'));
    // 48 presses at a factor of 1.05 make 1 / 1.05^48, about 0.096; as many above the start make
    // 1.05^48, about 10.40.
    EXPECT_NEAR(s.m2level, 0.096, 0.001);
    // The start mass is 2 at level 1, and mass and level are scaled together.
    EXPECT_NEAR(s.m2 / 2.0f, s.m2level, 1e-5);
    accepted_presses(s, Key('3'));
    accepted_presses(s, Key('3'));
    EXPECT_NEAR(s.m2level, 10.40, 0.01);

    accepted_presses(s, Key('+'));
    EXPECT_NEAR(s.dt, 0.001f, 1e-8);
    accepted_presses(s, Key('-'));
    EXPECT_NEAR(s.dt, 0.00005f, 1e-9);
}

// The velocity read back: its length is the speed and it points along phi2.
TEST(KeyLimits, SpeedKeysScaleTheSpeedAndKeepTheVelocityRule) {
    Scenario s = start_scenario();
    accepted_presses(s, keys::right);
    // 1.1^180 is about 2.8e7, so the tolerance is taken relative to it: the rounding of 180
    // single-precision steps grows with the value.
    EXPECT_NEAR(s.v2 / 1.5f, std::pow(1.1, 180), std::pow(1.1, 180) * 1e-4);
    EXPECT_NEAR(std::hypot(double{s.vx2}, double{s.vy2}) / s.v2, 1.0, 1e-6);
    EXPECT_NEAR(std::atan2(double{s.vy2}, double{s.vx2}), 1.0, 1e-6) << "phi2 stays 1";
}

TEST(KeyLimits, DirectionArrowsGoOnceAroundIn72PressesAndStayInRange) {
    // Starting at 1 radian, about 57 degrees, each direction crosses the end of the range once: up
    // passes 0 at the 12th press, down passes the full turn at the 61st.
    for (Key key : {keys::down, keys::up}) {
        Scenario s = start_scenario();
        const float full_turn = 2 * s.pi;
        for (int i = 0; i < 72; ++i) {
            ASSERT_EQ(dispatch_key(s, key), Transfer::restart);
            EXPECT_GE(s.phi2, 0.0f);
            EXPECT_LE(s.phi2, full_turn);
        }
        EXPECT_NEAR(s.phi2, 1.0f, 1e-4) << "72 steps of 5 degrees are one full turn";
    }
}

TEST(KeyLimits, DownTurnsCounterClockwiseUpClockwise) {
    Scenario s = start_scenario();
    dispatch_key(s, keys::down);
    EXPECT_NEAR(s.phi2, 1.0f + s.pi / 36, 1e-6);
    dispatch_key(s, keys::up);
    dispatch_key(s, keys::up);
    // The first press up undoes the press down, the second goes 5 degrees (pi / 36) below the
    // start.
    EXPECT_NEAR(s.phi2, 1.0f - s.pi / 36, 1e-6);
}

TEST(KeyDispatch, KeysBoundToNothingResumeAndChangeNothing) {
    // K, M, H and P are the scan codes of the arrow keys. As plain letters they lack the leading
    // zero and must not act as arrows. The extended 'K' + 1 is the opposite case: a leading zero
    // with a code that is bound to nothing.
    const Key unbound[] = {Key('K'), Key('M'), Key('H'), Key('P'), Key('a'), Key('Z'),
                           Key('4'), Key('\r'), keys::home, keys::function_key(1),
                           keys::function_key(11), Key::extended('K' + 1), Key('\0')};
    for (Key key : unbound) {
        Scenario s = start_scenario();
        const Scenario before = s;
        EXPECT_EQ(dispatch_key(s, key), Transfer::resume) << key.text();
        EXPECT_EQ(std::memcmp(&s, &before, sizeof s), 0);
    }
}

TEST(KeyDispatch, SpaceShowsTheIntroAndEscEnds) {
    Scenario s = start_scenario();
    EXPECT_EQ(dispatch_key(s, keys::space), Transfer::show_intro);
    EXPECT_EQ(dispatch_key(s, keys::esc), Transfer::end);
}

}  // namespace
}  // namespace kolmera
