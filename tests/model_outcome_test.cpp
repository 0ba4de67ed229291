// The outcome of the collision, the scene scale and the radii.
#include <gtest/gtest.h>

#include <cmath>

#include "headless_run.h"
#include "model/scenario.h"
#include "platform/time/random_source.h"

namespace kolmera {
namespace {

// Goes only as far as the velocities: each test calls compute_outcome or compute_scene_scale
// itself before it reads what they fill in. Particle 1 keeps the values it has by default or from
// the rule.
Scenario scenario(float phi2, float v2, float m2, float e) {
    Scenario s;
    s.pi = single_precision_pi();
    s.phi2 = phi2, s.v2 = v2, s.m2 = m2, s.e = e;
    apply_velocity_rule(s);
    return s;
}

TEST(Outcome, ElasticEqualMassesExchangeVelocities) {
    Scenario s = scenario(2.0f, 1.7f, 1.0f, 1.0f);
    compute_outcome(s);
    EXPECT_FLOAT_EQ(s.ux1, s.vx2);
    EXPECT_FLOAT_EQ(s.uy1, s.vy2);
    EXPECT_FLOAT_EQ(s.ux2, s.vx1);
    // vy1 is zero, and EXPECT_FLOAT_EQ allows just 4 units in the last place, which is next to
    // nothing around zero; hence the absolute tolerance.
    EXPECT_NEAR(s.uy2, s.vy1, 1e-6);
}

TEST(Outcome, PerfectlyInelasticLeavesWithTheCommonVelocity) {
    Scenario s = scenario(4.0f, 2.2f, 1.8f, 0.0f);
    compute_outcome(s);
    // The two particles must agree to the last bit, while the common velocity is compared with p /
    // (m1 + m2) only up to rounding.
    EXPECT_EQ(s.ux1, s.ux2);
    EXPECT_EQ(s.uy1, s.uy2);
    EXPECT_FLOAT_EQ(s.ux1, s.px / (s.m1 + s.m2));
    EXPECT_FLOAT_EQ(s.uy1, s.py / (s.m1 + s.m2));
}

TEST(Outcome, NoRelativeVelocityChangesNothingWhateverE) {
    for (float e : {0.0f, 0.35f, 1.0f}) {
        // Angle 0 and speed 1 give particle 2 the same velocity as particle 1, (1, 0), so there is
        // no difference for e to scale.
        Scenario s = scenario(0.0f, 1.0f, 2.0f, e);
        compute_outcome(s);
        EXPECT_FLOAT_EQ(s.ux1, 1.0f);
        EXPECT_FLOAT_EQ(s.ux2, 1.0f);
        EXPECT_FLOAT_EQ(s.uy1, 0.0f);
        EXPECT_FLOAT_EQ(s.uy2, 0.0f);
    }
}

TEST(Outcome, MomentumIsKeptAndRelativeVelocityScaledByE) {
    for (float e : {0.0f, 0.5f, 1.0f}) {
        Scenario s = scenario(5.1f, 0.8f, 0.6f, e);
        compute_outcome(s);
        EXPECT_NEAR(s.m1 * s.ux1 + s.m2 * s.ux2, s.px, 1e-5);
        EXPECT_NEAR(s.m1 * s.uy1 + s.m2 * s.uy2, s.py, 1e-5);
        // The minus sign is the rebound: with e = 0.5 the particles part at half the speed at
        // which they met, in the opposite direction.
        EXPECT_NEAR(s.ux1 - s.ux2, -e * (s.vx1 - s.vx2), 1e-5);
        EXPECT_NEAR(s.uy1 - s.uy2, -e * (s.vy1 - s.vy2), 1e-5);
    }
}

TEST(SceneScale, IsTheLargestCandidateTimesOnePointOne) {
    Scenario s = scenario(0.0f, 2.0f, 0.6f, 1.0f);  // head-on along x: |vx1 + vx2| = 3
    compute_scene_scale(s);
    EXPECT_FLOAT_EQ(s.R, 3.0f * 1.1f);
    EXPECT_GE(s.R, 1.1f);
}

// The radii go with the square root of the mass ratio, which makes the areas go with the masses: 1
// / 0.64 gives 1.25 and 2.25 / 1 gives 1.5. Either particle can be the lighter one, so both cases
// are tried.
TEST(SceneScale, LighterParticleGetsTheHundredthAndTheHeavierMore) {
    Scenario light2 = scenario(1.0f, 1.0f, 0.64f, 1.0f);
    compute_scene_scale(light2);
    EXPECT_FLOAT_EQ(radius_of_particle_2(light2), light2.R / 100.0f);
    EXPECT_FLOAT_EQ(light2.r, light2.R / 100.0f * 1.25f);  // sqrt(1 / 0.64)

    Scenario heavy2 = scenario(1.0f, 1.0f, 2.25f, 1.0f);
    compute_scene_scale(heavy2);
    EXPECT_FLOAT_EQ(heavy2.r, heavy2.R / 100.0f);
    EXPECT_FLOAT_EQ(radius_of_particle_2(heavy2), heavy2.r * 1.5f);
}

// The argument is the fraction of the phase done. The approach starts one whole velocity vector
// before the origin, and the departure ends one after it, so the ends can be compared exactly.
TEST(Positions, ApproachEndsAtTheOriginAndDepartureStartsThere) {
    Scenario s = scenario(2.5f, 1.3f, 1.2f, 0.7f);
    compute_outcome(s);
    const Centres start = approach_centres(s, 0.0f);
    EXPECT_EQ(start.x1, -s.vx1);
    EXPECT_EQ(start.y2, -s.vy2);
    const Centres meet = approach_centres(s, 1.0f);
    EXPECT_EQ(meet.x1, 0.0f);
    EXPECT_EQ(meet.x2, 0.0f);
    const Centres end = departure_centres(s, 1.0f);
    EXPECT_EQ(end.x1, s.ux1);
    EXPECT_EQ(end.y2, s.uy2);
}

TEST(StartScenario, ComesFromTheFirstThreeRandomNumbersInRange) {
    for (float clock : {0.0f, 0.05f, 43200.0f, 86399.99f}) {
        SplitMix64Random random;
        random.seed(clock);
        Scenario s;
        s.pi = single_precision_pi();
        set_initial_scenario(s, random);
        // The open ends differ because the random numbers can be 0 but never 1: the angle includes
        // its lower bound, while speed and mass include their upper one.
        EXPECT_GE(s.phi2, 0.0f);
        EXPECT_LT(s.phi2, 2 * s.pi);
        EXPECT_GT(s.v2, 0.5f);
        EXPECT_LE(s.v2, 2.5f);
        EXPECT_GT(s.m2, 0.5f);
        EXPECT_LE(s.m2, 2.5f);
        EXPECT_EQ(s.e, 1.0f);
        EXPECT_EQ(s.dt, 0.0002f);
    }
}

TEST(RandomSource, IsFixedPerBuildAndStaysBelowOne) {
    SplitMix64Random a, b;
    Lcg64Random c;
    a.seed(1234.56f), b.seed(1234.56f), c.seed(1234.56f);
    bool differs = false;
    for (int i = 0; i < 100000; ++i) {
        const float x = a.next();
        EXPECT_EQ(x, b.next());
        const float y = c.next();
        // The two sequences may agree now and then, so one difference anywhere in the run is
        // enough.
        differs |= x != y;
        ASSERT_GE(x, 0.0f);
        // One must stay out of reach, or the angle could come to a full 2 * pi. Rounding to float
        // can produce it: the largest 32-bit integer becomes 2^32, and divided by 2^32 that is
        // exactly 1.
        ASSERT_LT(x, 1.0f);
        ASSERT_GE(y, 0.0f);
        ASSERT_LT(y, 1.0f);
    }
    EXPECT_TRUE(differs) << "the second build's sequence is its own";
}

TEST(RunState, KeysNeverRescaleThePicture) {
    const auto start = test::run_headless({"--at", "restart"});
    const auto after = test::run_headless({"--keys", "right*40,3*20,down*7,1*5,2*3", "--at", "restart"});
    EXPECT_EQ(after->scenario.R, start->scenario.R);
    EXPECT_EQ(after->scenario.r, start->scenario.r);
    EXPECT_EQ(after->scenario.p, start->scenario.p);
    // Without this check the test would also pass if the keys had no effect at all.
    EXPECT_NE(after->scenario.v2, start->scenario.v2);
}

}  // namespace
}  // namespace kolmera
