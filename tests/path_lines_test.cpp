// Drawn near the particles only, and not at all where the circles land on the pixels they
// stood on, the replay frames leave every picture exactly as the plain drawing does: erase
// both circles, draw both, draw both path lines whole. Whole cycles are compared frame by
// frame in scenarios that reach far beyond the screen, at every playback speed and at the
// ends of the restitution.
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
    std::string name;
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
    const Machine& m = program.machine();
    auto plain = std::make_unique<Screen>(m.screen);
    program.program().take_changes();
    bool approach = true, phase_starts = true, resumed = false;
    int phase_ends = 0;
    long frames = 0, writing_nothing = 0;
    // Two whole cycles, and between them a key in the middle of an approach that resumes the
    // replay without a restart.
    while (phase_ends < 4) {
        Replay before = m.replay;
        if (phase_starts && approach) {
            // An approach starts by erasing the particles where the departure ends.
            const Scenario& s = m.scenario;
            before.x1 = s.ux1, before.y1 = s.uy1, before.x2 = s.ux2, before.y2 = s.uy2;
        }
        if (phase_ends == 2 && !resumed && m.replay.frames_in_phase == m.replay.frames_last_phase / 2) {
            program.keys().push(Key('x'));
            resumed = true;
        }
        const Pause pause = program.step();
        const bool wrote = !program.program().take_changes().empty();
        phase_starts = pause != Pause::frame;
        if (phase_starts) {
            // A restart, a resume or the momentum diagram: the plain drawing goes on from here.
            *plain = m.screen;
            approach = pause == Pause::departed || pause == Pause::resumed || pause == Pause::restarted;
            phase_ends += pause == Pause::collision || pause == Pause::departed;
            continue;
        }
        ++frames;
        writing_nothing += !wrote;
        draw_plain_frame(*plain, m.scenario, before, m.replay, approach);
        const auto& want = plain->framebuffer().pixels;
        const auto& have = m.screen.framebuffer().pixels;
        if (std::memcmp(want.data(), have.data(), want.size()) != 0) {
            long differing = 0;
            for (std::size_t i = 0; i < want.size(); ++i) differing += want[i] != have[i];
            FAIL() << differing << " pixels differ in frame " << frames << " (" << m.replay.frames_in_phase
                   << " of its phase)";
        }
    }
    EXPECT_TRUE(resumed);
    // Both kinds of frame were compared: particle 1 moves a fraction of a pixel a frame, so
    // most frames leave its circle's pixels as they were and write nothing, and the others draw.
    EXPECT_GT(writing_nothing, 0);
    EXPECT_GT(frames - writing_nothing, 0);
}

// The scenarios above, and each playback speed the keys reach: from a quarter of the start's
// (three presses of "-") to five times it (sixteen of "+").
std::vector<PathCase> path_cases() {
    std::vector<PathCase> cases = {
        {"start_at_noon", test::noon, {}},
        {"start_at_dawn", 21600.5f, {}},
        {"start_late", 86399.0f, {}},
        {"turned_and_slower", 1234.0f, std::vector<Key>(20, keys::left)},
        {"turned_a_quarter", test::noon, std::vector<Key>(18, keys::down)},
        {"fastest_far_off_the_screen", test::noon, std::vector<Key>(180, keys::right)},
        {"heaviest", 30000.0f, std::vector<Key>(48, Key('3'))},
        {"lightest", 30000.0f, std::vector<Key>(48, Key('1'))},
        {"inelastic_and_quick", 50000.0f, {Key('2'), Key('2'), Key('2'), Key('+'), Key('+'), Key('+')}},
        {"elastic_and_slow", 70000.0f, {Key('5'), Key('5'), Key('-')}},
        {"inelastic_to_the_end", 20000.0f, std::vector<Key>(20, Key('2'))},
        {"away_1e5", test::noon, {}, 1e5f},
        {"away_1e8", 40000.0f, {}, 1e8f},
        {"away_1e30", 60000.0f, {}, 1e30f},
    };
    for (int quarters = 1; quarters <= 20; ++quarters) {
        if (quarters == 4) continue;  // the start's, above
        const int presses = quarters < 4 ? 4 - quarters : quarters - 4;
        cases.push_back({"playback_" + std::to_string(quarters) + "_quarters", test::noon,
                         std::vector<Key>(presses, Key(quarters < 4 ? '-' : '+'))});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Scenarios, PathLines, ::testing::ValuesIn(path_cases()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace kolmera
