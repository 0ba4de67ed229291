// The soak's rules hold for a program played through keys to its limits, and each of them
// catches the fault it is there for: a check that never fails would make the soak prove
// nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <limits>
#include <ostream>

#include "checked_program.h"
#include "control/virtual_clock.h"
#include "platform/time/random_source.h"

namespace kolmera::soak {
namespace {

// A program through the intro to its first restart, then `presses` of `key`, each played
// to the restart or resume it causes, with every rule checked at every pause.
struct Played {
    // The program is built from the clock and the random source, so both must stay declared above
    // it: members are constructed in this order and destroyed in reverse.
    VirtualClock clock{43200.0f};
    SplitMix64Random random;
    CheckedProgram program{clock, random, 1};
    StartValues start;

    // Without arguments no key is pushed after enter, and the object stands at the first restart.
    // The start values have to be read there, before a press can change the scenario.
    Played(Key key = Key(), int presses = 0) {
        program.machine().keys.push(keys::enter);
        play_to({Pause::restarted});
        start = start_values_of(program.machine().scenario);
        for (int i = 0; i < presses; ++i) {
            // The next press waits until the program has answered this one, so presses do not pile
            // up in the queue.
            program.machine().keys.push(key);
            play_to({Pause::restarted, Pause::resumed});
        }
    }
    // Plays to the first of the `wanted` pauses.
    void play_to(std::initializer_list<Pause> wanted) {
        // The bound turns a pause that never comes into a failure instead of an endless loop; a
        // program that has ended stops the loop too.
        for (long i = 0; i < 100000 && !program.ended(); ++i) {
            const Pause pause = program.step();
            // Nothing else here moves the clock, so a program that waits is given its tick, as the
            // soak's main loop does.
            if (pause == Pause::wait) clock.tick();
            if (std::find(wanted.begin(), wanted.end(), pause) != wanted.end()) return;
        }
        ADD_FAILURE() << "the program never paused there";
    }
    const Scenario& s() { return program.machine().scenario; }
};

TEST(SoakRules, HoldAtTheLimitsOfEveryKey) {
    // A fresh program for each key, so that one limit is reached while the other values stand
    // where the start left them.
    for (Key key : {keys::right, keys::left, Key('3'), Key('1'), Key('2'), Key('+'), Key('-'),
                    keys::down}) {
        Played played(key, 200);  // more presses than any limit lets through
        played.play_to({Pause::departed});
        EXPECT_EQ(played.program.failure(), "") << key.text();
        EXPECT_EQ(scenario_fault(played.s(), played.start), "") << key.text();
    }
}

struct Tampering {
    const char* name;
    std::function<void(Scenario&)> change;
};

void PrintTo(const Tampering& t, std::ostream* os) { *os << t.name; }

class SoakRulesCatch : public testing::TestWithParam<Tampering> {};

TEST_P(SoakRulesCatch, ATamperedScenario) {
    Played played;
    // A copy: the change below does not reach the program. The assertion before it shows that a
    // fault found afterwards comes from the change alone.
    Scenario s = played.s();
    ASSERT_EQ(scenario_fault(s, played.start), "");
    GetParam().change(s);
    EXPECT_NE(scenario_fault(s, played.start), "");
}

// Comparisons of order with NaN are false, so a check for values outside a range can let it
// through.
constexpr float nan = std::numeric_limits<float>::quiet_NaN();

// The changes stay small where a rule has a sharp edge: 6.3 is just past a full turn of about
// 6.2832.
INSTANTIATE_TEST_SUITE_P(
    Faults, SoakRulesCatch,
    testing::Values(
        Tampering{"speed_level_past_its_limit", [](Scenario& s) { s.v2level = 10.2f; }},
        Tampering{"mass_level_below_its_limit", [](Scenario& s) { s.m2level = 0.05f; }},
        Tampering{"e_below_its_limit", [](Scenario& s) { s.e = -0.1f; }},
        Tampering{"dt_between_its_values", [](Scenario& s) { s.dt = 0.000125f; }},
        Tampering{"phi2_past_a_full_turn", [](Scenario& s) { s.phi2 = 6.3f; }},
        Tampering{"particle_1_moved", [](Scenario& s) { s.vx1 = 1.0001f; }},
        Tampering{"scale_changed", [](Scenario& s) { s.R = s.R * 2; }},
        Tampering{"not_finite", [](Scenario& s) { s.uy2 = nan; }},
        Tampering{"speed_without_its_level", [](Scenario& s) { s.v2 = s.v2 * 1.1f; }},
        Tampering{"mass_without_its_level", [](Scenario& s) { s.m2 = s.m2 * 1.05f; }},
        Tampering{"velocity_off_its_direction", [](Scenario& s) { s.vx2 = s.vx2 + 0.01f; }},
        Tampering{"outcome_not_recomputed", [](Scenario& s) { s.ux1 = s.ux1 + 0.01f; }},
        Tampering{"total_not_recomputed", [](Scenario& s) { s.px = s.px + 0.01f; }},
        Tampering{"relative_velocity_kept", [](Scenario& s) {
                      // momentum kept, but both particles leave together as if e were 0
                      const float m = s.m1 + s.m2;
                      // With both velocities at p / m the total m1 u + m2 u is p again, so the
                      // momentum rule has nothing to object to and the relative velocity, now 0,
                      // has to give the change away.
                      s.ux1 = s.px / m, s.uy1 = s.py / m, s.ux2 = s.px / m, s.uy2 = s.py / m;
                  }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SoakRules, PhasesHaveTheirFrames) {
    // 1 / 0.0002 + 1 is 5001 frames. For 0.00005 the formula gives 20001, and 19998 must still
    // pass as rounding; 11 frames too few at 0.0002, or a phase played twice, must not.
    EXPECT_EQ(phase_fault(5001, 0.0002f), "");
    EXPECT_EQ(phase_fault(1001, 0.001f), "");
    EXPECT_EQ(phase_fault(19998, 0.00005f), "");
    EXPECT_NE(phase_fault(5000 - 10, 0.0002f), "");
    EXPECT_NE(phase_fault(2 * 5001, 0.0002f), "");
}

TEST(SoakRules, DepartureEndsWhereMomentumAndRestitutionPutTheParticles) {
    for (int presses : {0, 10}) {  // elastic, and less so
        Played played(Key('2'), presses);
        played.play_to({Pause::departed});
        ASSERT_EQ(played.program.failure(), "") << presses;
        // Copied, so that the shifted replay and the changed e below are each tried against an
        // otherwise true ending.
        const Replay ended = played.program.machine().replay;
        EXPECT_EQ(departure_fault(played.s(), ended), "");
        Replay moved = ended;
        moved.x1 = moved.x1 + 0.01f;
        EXPECT_NE(departure_fault(played.s(), moved), "") << "particle 1 off its path";
        Scenario wrong_e = played.s();
        wrong_e.e = wrong_e.e - 0.1f;
        EXPECT_NE(departure_fault(wrong_e, ended), "") << "another coefficient of restitution";
    }
}

TEST(SoakRules, CatchAFrameThatDrawsTooMuch) {
    Played played;
    played.play_to({Pause::frame});
    ASSERT_EQ(played.program.failure(), "");
    // Filled between two frames, the pixels are charged to the next one, whose count then exceeds
    // what its scenario can draw.
    played.program.machine().screen.framebuffer().fill(7);
    played.play_to({Pause::frame});
    // The wording is looked for so that some other broken rule does not pass for this one.
    EXPECT_NE(played.program.failure().find("pixels drawn"), std::string::npos);
}

}  // namespace
}  // namespace kolmera::soak
