// A replay frame whose circles land on the pixels they stood on, or off the screen again,
// writes nothing at all: not a pixel, not a mark in the record of changes. A frame that moves
// a circle onto other pixels, by however little, draws; either way the picture is the one the
// plain drawing gives (erase both circles, draw both, draw both path lines whole).
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "display/scene.h"

namespace kolmera {
namespace {

// A world of one unit a pixel: x = 0 is column 320, y = 0 is row 239.
Screen pixel_world() {
    Screen screen;
    screen.set_world_window(-320, -240, 319, 239);
    return screen;
}

Scenario scenario() {
    Scenario s;
    s.vx1 = 200, s.vy1 = 50, s.vx2 = -150, s.vy2 = 80;
    s.m1 = 1, s.m2 = 1, s.r = 4;
    return s;
}

void draw_plain_frame(Screen& screen, const Scenario& s, const Centres& erased, const Centres& drawn) {
    screen.circle(erased.x1, erased.y1, s.r, colour_background);
    screen.circle(erased.x2, erased.y2, s.r, colour_background);
    screen.circle(drawn.x1, drawn.y1, s.r, colour_particle_1);
    screen.circle(drawn.x2, drawn.y2, s.r, colour_particle_2);
    screen.line(-s.vx1, -s.vy1, 0, 0, colour_particle_1);
    screen.line(0, 0, -s.vx2, -s.vy2, colour_particle_2);
}

struct MoveCase {
    const char* name;
    Centres before, after;
    bool writes;
};
void PrintTo(const MoveCase& c, std::ostream* out) { *out << c.name; }

class UnchangedFrames : public ::testing::TestWithParam<MoveCase> {};

TEST_P(UnchangedFrames, WriteNothingAndOthersDrawAsThePlainDrawing) {
    const MoveCase& c = GetParam();
    const Scenario s = scenario();
    auto screen = std::make_unique<Screen>(pixel_world());
    const Centres start{-120, -30, 90, -48};
    PhaseScene scene = draw_first_frame(*screen, s, Phase::approach, start, c.before);
    auto plain = std::make_unique<Screen>(*screen);
    screen->framebuffer().take_changes();

    draw_next_frame(*screen, scene, c.after);
    draw_plain_frame(*plain, s, c.before, c.after);
    EXPECT_EQ(!screen->framebuffer().take_changes().empty(), c.writes);
    const auto& want = plain->framebuffer().pixels;
    const auto& have = screen->framebuffer().pixels;
    EXPECT_EQ(std::memcmp(want.data(), have.data(), want.size()), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Moves, UnchangedFrames,
    ::testing::Values(
        MoveCase{"standing_still", {-100, -25, 75, -40}, {-100, -25, 75, -40}, false},
        // Columns 219.8 to 220.2 and rows 264.1 to 263.7 round to the same pixels.
        MoveCase{"within_their_pixels", {-100.2f, -25.1f, 75.3f, -40.4f}, {-99.8f, -24.7f, 74.9f, -40.2f}, false},
        MoveCase{"off_the_screen_again", {-100, -25, 5000, 3}, {-100, -25, -7000, 3}, false},
        MoveCase{"particle_1_onto_the_next_column", {-100.6f, -25, 75, -40}, {-100.4f, -25, 75, -40}, true},
        MoveCase{"particle_2_a_tenth_across_a_row", {-100, -25, 75, -40.45f}, {-100, -25, 75, -40.55f}, true},
        MoveCase{"particle_2_onto_the_screen", {-100, -25, 5000, 3}, {-100, -25, 317, 3}, true},
        MoveCase{"particle_2_off_the_screen", {-100, -25, 75, -40}, {-100, -25, -7000, 3}, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kolmera
