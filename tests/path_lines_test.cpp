// Drawn near the particles only, the path lines leave every replay frame exactly as the plain
// drawing does: erase both circles, draw both, draw both path lines whole. Whole phases are
// compared frame by frame in scenarios that reach far beyond the screen.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "headless_run.h"
#include "model/scenario.h"

namespace kolmera {
namespace {

struct PathCase {
    const char* name;
    float clock;
    std::vector<Key> keys;  // typed after the start, each one acted on
    float v2 = 0;           // when set, particle 2's speed, placed beyond what the keys reach
};
void PrintTo(const PathCase& c, std::ostream* out) { *out << c.name; }

// The replay frame as plainly drawn, on `screen`: the program's circles and the two whole
// lines of the phase, each through the origin.
void draw_plain_frame(Screen& screen, const Scenario& s, const Replay& before, const Replay& after,
                      bool approach) {
    const float r2 = radius_of_particle_2(s);
    screen.circle(before.x1, before.y1, s.r, 0);
    screen.circle(before.x2, before.y2, r2, 0);
    screen.circle(after.x1, after.y1, s.r, 15);
    screen.circle(after.x2, after.y2, r2, 13);
    if (approach) {
        screen.line(-s.vx1, -s.vy1, 0, 0, 15);
        screen.line(0, 0, -s.vx2, -s.vy2, 13);
    } else {
        screen.line(s.ux1, s.uy1, 0, 0, 15);
        screen.line(0, 0, s.ux2, s.uy2, 13);
    }
}

class PathLines : public ::testing::TestWithParam<PathCase> {};

TEST_P(PathLines, EveryFrameOfTwoCyclesMatchesThePlainDrawing) {
    const PathCase& c = GetParam();
    test::Driver program(c.clock);
    ASSERT_TRUE(program.start());
    for (Key key : c.keys) program.press(key);
    if (c.v2 > 0) {
        Scenario& s = program.machine().scenario;
        s.v2 = c.v2;
        apply_velocity_rule(s);
        program.press(keys::down);
        program.press(keys::up);
    }
    // A key in the middle of the second approach resumes the replay without a restart.
    const long resume_at = 2 * program.machine().replay.frames_last_phase + 1234;

    const Machine& m = program.machine();
    auto plain = std::make_unique<Screen>(m.screen);
    bool approach = true, phase_starts = true;
    long frames = 0, compared = 0;
    while (frames < 4 * 5001 + 2000) {
        Replay before = m.replay;
        if (phase_starts && approach) {
            // An approach starts by erasing the particles where the departure ends.
            const Scenario& s = m.scenario;
            before.x1 = s.ux1, before.y1 = s.uy1, before.x2 = s.ux2, before.y2 = s.uy2;
        }
        if (frames == resume_at) program.keys().push(Key('x'));
        const Pause pause = program.step();
        phase_starts = pause != Pause::frame;
        if (phase_starts) {
            // A restart, a resume or the momentum diagram: the plain drawing goes on from here.
            *plain = m.screen;
            approach = pause == Pause::departed || pause == Pause::resumed || pause == Pause::restarted;
            continue;
        }
        ++frames;
        draw_plain_frame(*plain, m.scenario, before, m.replay, approach);
        const auto& want = plain->framebuffer().pixels;
        const auto& have = m.screen.framebuffer().pixels;
        if (std::memcmp(want.data(), have.data(), want.size()) != 0) {
            long differing = 0;
            for (std::size_t i = 0; i < want.size(); ++i) differing += want[i] != have[i];
            FAIL() << differing << " pixels differ in frame " << frames << " (" << m.replay.frames_in_phase
                   << " of its phase)";
        }
        ++compared;
    }
    EXPECT_EQ(compared, frames);
}

INSTANTIATE_TEST_SUITE_P(
    Scenarios, PathLines,
    ::testing::Values(
        PathCase{"start_at_noon", test::noon, {}},
        PathCase{"start_at_dawn", 21600.5f, {}},
        PathCase{"start_late", 86399.0f, {}},
        PathCase{"turned_and_slower", 1234.0f, std::vector<Key>(20, keys::left)},
        PathCase{"turned_a_quarter", test::noon, std::vector<Key>(18, keys::down)},
        PathCase{"fastest_far_off_the_screen", test::noon, std::vector<Key>(180, keys::right)},
        PathCase{"heaviest", 30000.0f, std::vector<Key>(48, Key('3'))},
        PathCase{"lightest", 30000.0f, std::vector<Key>(48, Key('1'))},
        PathCase{"inelastic_and_quick", 50000.0f, {Key('2'), Key('2'), Key('2'), Key('+'), Key('+'), Key('+')}},
        PathCase{"elastic_and_slow", 70000.0f, {Key('5'), Key('5'), Key('-')}},
        PathCase{"away_1e5", test::noon, {}, 1e5f},
        PathCase{"away_1e8", 40000.0f, {}, 1e8f},
        PathCase{"away_1e30", 60000.0f, {}, 1e30f}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kolmera
