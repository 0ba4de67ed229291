// What the screen shows: the world window, the panel, the particles, the momentum diagram,
// and a few reviewed pictures.
#include <gtest/gtest.h>
#include <png.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "display/momentum_diagram.h"
#include "display/scene.h"
#include "headless_run.h"
#include "platform/screen/palette.h"
#include "platform/screen/rasteriser.h"
#include "soak/pixel_changes.h"

namespace kolmera {
namespace {

using test::run_headless;
using test::screen_row;

// Takes a world position to the pixel it falls in, by way of the screen's current window; the
// tests therefore set the window before they ask. A half rounds up, as 319.5 to 320.
int pixel_column(const Screen& s, float x) { return static_cast<int>(round_to_pixel(s.column_of(x))); }
int pixel_row(const Screen& s, float y) { return static_cast<int>(round_to_pixel(s.row_of(y))); }

// R is half the window's height in world units. The half width is 640/480 times that, so a unit is
// as long across as it is upwards. The 640 pixels are 639 steps apart from first to last, which
// puts the origin at 319.5.
TEST(WorldWindow, OriginInTheMiddleAndCornersOnTheEdgePixels) {
    for (float R : {1.1f, 2.63036561f, 5.0f}) {
        auto screen = std::make_unique<Screen>();
        Scenario s;
        s.R = R;
        set_scene_window(*screen, s);
        const float half_width = static_cast<float>(R * 640.0 / 480.0);
        EXPECT_EQ(pixel_column(*screen, -half_width), 0);
        EXPECT_EQ(pixel_column(*screen, half_width), 639);
        EXPECT_EQ(pixel_row(*screen, R), 0);
        EXPECT_EQ(pixel_row(*screen, -R), 479);
        EXPECT_EQ(pixel_column(*screen, 0), 320);  // 319.5, rounded up
        EXPECT_EQ(pixel_row(*screen, 0), 240);     // 239.5, rounded up
        EXPECT_LT(pixel_row(*screen, R / 2), 240) << "y points up";
    }
}

// A unit is 479 / (2 * 2.0) = 119.75 pixels, so r = 0.05 gives 5.99, or 6. The second radius grows
// with the square root of the mass: m2 = 4 doubles it to 11.98, or 12.
TEST(Particles, RadiiFollowTheMassesInWholePixels) {
    auto screen = std::make_unique<Screen>();
    Scenario s;
    s.R = 2.0f, s.r = 0.05f, s.m2 = 4.0f;  // 119.8 pixels a unit: radii 6 and 12 pixels
    set_scene_window(*screen, s);
    draw_particle_1(*screen, s, 0, 0, 15);
    draw_particle_2(*screen, s, 0, 0, 13);
    const Framebuffer& fb = screen->framebuffer();
    // Particle 2 is drawn later and larger around the same centre, so these two hold only if its
    // circle leaves the inside alone.
    EXPECT_EQ(fb.at(320 + 6, 240), 15);
    EXPECT_EQ(fb.at(320, 240 - 6), 15);
    EXPECT_EQ(fb.at(320 - 12, 240), 13);
    EXPECT_EQ(fb.at(320, 240 + 12), 13);
}

// The pixels a line alone would set.
std::vector<std::pair<int, int>> line_pixels(const Screen& screen, float x0, float y0, float x1, float y1) {
    // Draws on an empty framebuffer of its own, so the answer doesn't depend on what the screen
    // shows; the screen lends only its window. The pixels come out row by row from the top, not in
    // order along the line.
    auto fb = std::make_unique<Framebuffer>();
    draw_line(*fb, screen.column_of(x0), screen.row_of(y0), screen.column_of(x1), screen.row_of(y1), 1);
    std::vector<std::pair<int, int>> p;
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x)
            if (fb->at(x, y)) p.push_back({x, y});
    return p;
}

// The approach runs from frame 1 to 5001 and the departure from 5002 to 10002. Paths come in from
// minus the velocity v to the origin, and go out from the origin to the new velocity u.
TEST(Frames, PathLinesAreDrawnOverBothCirclesAndParticle2sLast) {
    for (const char* at : {"1", "5001", "5002", "10002"}) {  // first and last of each phase
        const auto m = run_headless({"--at", at});
        const Scenario& s = m->scenario;
        const bool approach = std::string(at) == "1" || std::string(at) == "5001";
        const float end1x = approach ? -s.vx1 : s.ux1, end1y = approach ? -s.vy1 : s.uy1;
        const float end2x = approach ? -s.vx2 : s.ux2, end2y = approach ? -s.vy2 : s.uy2;
        // Nothing may cover particle 2's path, so one pixel in another colour fails.
        const auto path2 = line_pixels(m->screen, 0, 0, end2x, end2y);
        for (auto [x, y] : path2) ASSERT_EQ(m->screen.framebuffer().at(x, y), 13) << at << " " << x << "," << y;
        // Particle 1's path may be crossed by what is drawn after it, particle 2's path above all,
        // so here a number of white pixels is enough.
        int white = 0;
        for (auto [x, y] : line_pixels(m->screen, end1x, end1y, 0, 0))
            white += m->screen.framebuffer().at(x, y) == 15;
        EXPECT_GT(white, 20) << at;
    }
}

// The expected rows also fix what the keys do. Each "right" multiplies the speed by 1.1: 70 of
// them make about 790 times, and 0.7211 becomes 569.5. A "3" multiplies the mass by 1.05. Three
// times "2" takes 0.15 off the coefficient, but 25 times leaves it at zero. A % stands before a
// number too wide for its field.
TEST(Panel, RowsAfterStartUpAndAfterKeys) {
    struct Case {
        const char* keys;
        int row;
        const char* text;
    } cases[] = {
        {"enter", 1, "(vx1,vy1),m1 : (  1.0000,  0.0000),  1.0000   [SPATIE=Intro; ESC=End]"},
        {"enter", 2, "(vx2,vy2),m2 : ( -0.7211, -1.4709),  1.6216   [LT,RT,UP,DN;1,3]"},
        {"enter", 28, "kolmerascoeff. : 1.0000   [2,5]         afspeelsnelheid: x 1.00   [+,-]"},
        {"enter,3", 2, "(vx2,vy2),m2 : ( -0.7211, -1.4709),  1.7027   [LT,RT,UP,DN;1,3]"},
        {"enter,2*25", 28, "kolmerascoeff. : -.0000   [2,5]         afspeelsnelheid: x 1.00   [+,-]"},
        {"enter,2*3", 28, "kolmerascoeff. : 0.8500   [2,5]         afspeelsnelheid: x 1.00   [+,-]"},
        {"enter,+*20", 28, "kolmerascoeff. : 1.0000   [2,5]         afspeelsnelheid: x 5.00   [+,-]"},
        {"enter,-*5", 28, "kolmerascoeff. : 1.0000   [2,5]         afspeelsnelheid: x 0.25   [+,-]"},
        {"enter,right*70", 2, "(vx2,vy2),m2 : (%-569.5047,%-1161.6534),  1.6216   [LT,RT,UP,DN;1,3]"},
        {"enter,right*180", 2, "(vx2,vy2),m2 : (%-20.3561E+06,%-41.5215E+06),  1.6216   [LT,RT,UP,DN;1,3]"},
    };
    for (const Case& c : cases) {
        const auto m = run_headless({"--keys", c.keys, "--at", "restart"});
        std::string expected = c.text;
        expected.resize(80, ' ');
        // Rows 1 and 2 may be crossed by the picture; compare the text cells only.
        // A line or a circle crosses a few cells of a row, never most of it.
        const std::string got = screen_row(*m, c.row);
        // A '?' is a cell whose pixels read as no character. Those are skipped but counted, so
        // that a row that is mostly unreadable can't pass.
        int graphics_cells = 0;
        for (int i = 0; i < 80; ++i) {
            if (got[i] == '?') {
                ++graphics_cells;
                continue;
            }
            EXPECT_EQ(got[i], expected[i]) << c.keys << " row " << c.row << " column " << i + 1;
        }
        EXPECT_LE(graphics_cells, 20) << c.keys << " row " << c.row << ": " << got;
        // The text the screen keeps is whole, under whatever was drawn over it; the intro's
        // text went with the clear.
        EXPECT_EQ(test::printed_row(*m, c.row), expected) << c.keys;
        EXPECT_EQ(test::printed_row(*m, 6), std::string(80, ' ')) << c.keys;
        // After the panel's last row, 28, the cursor is left at the start of the next one.
        EXPECT_EQ(m->screen.cursor_row(), 29);
        EXPECT_EQ(m->screen.cursor_column(), 1);
        EXPECT_EQ(m->screen.text_colour(), 10);
    }
}

// The inputs must be in place before the three calls, which work out the fields the diagram tests
// read, such as vx2, ux2 and px.
Scenario diagram_scenario(float m2, float e) {
    Scenario s;
    s.pi = single_precision_pi();
    s.phi2 = 2.4f, s.v2 = 0.9f, s.m2 = m2, s.e = e;
    apply_velocity_rule(s);
    compute_scene_scale(s);
    compute_outcome(s);
    return s;
}

// The colour of the drawn pixel of a segment at `fraction` of its way.
int colour_along(const Screen& screen, float x0, float y0, float x1, float y1, float fraction) {
    // Looks only among the pixels the segment itself sets, since a point rounded on its own could
    // land beside the line. The nearest to the wanted point wins, the first found on a tie. The
    // segment needs at least one pixel on the screen, or front() has nothing to give.
    const auto pixels = line_pixels(screen, x0, y0, x1, y1);
    const int column0 = pixel_column(screen, x0), row0 = pixel_row(screen, y0);
    const int column1 = pixel_column(screen, x1), row1 = pixel_row(screen, y1);
    const double want_x = column0 + fraction * (column1 - column0), want_y = row0 + fraction * (row1 - row0);
    std::pair<int, int> best = pixels.front();
    for (auto p : pixels)
        if (std::hypot(p.first - want_x, p.second - want_y) < std::hypot(best.first - want_x, best.second - want_y))
            best = p;
    return screen.framebuffer().at(best.first, best.second);
}

int colour_at(const Screen& screen, float x, float y) {
    return screen.framebuffer().at(pixel_column(screen, x), pixel_row(screen, y));
}

// Only the diagram is drawn here, so the white and magenta path lines come from it too. With m2 =
// 2 the momentum of particle 2 is twice as long as its path. Particle 1's velocity serves as its
// momentum.
TEST(MomentumDiagram, ColoursShowWhichSegmentCameLast) {
    const Scenario heavy = diagram_scenario(2.0f, 0.8f);
    auto screen = std::make_unique<Screen>();
    set_scene_window(*screen, heavy);
    draw_momentum_diagram(*screen, heavy);
    const Scenario& s = heavy;
    // Particle 2's momentum reaches beyond its paths: the extensions in the diagram colours.
    EXPECT_EQ(colour_along(*screen, -s.m2 * s.vx2, -s.m2 * s.vy2, -s.vx2, -s.vy2, 0.5f), 3);
    EXPECT_EQ(colour_along(*screen, s.ux2, s.uy2, s.m2 * s.ux2, s.m2 * s.uy2, 0.5f), 6);
    // The sides on the path lines show the paths' colours.
    EXPECT_EQ(colour_along(*screen, -s.vx1, -s.vy1, 0, 0, 0.5f), 15);
    EXPECT_EQ(colour_along(*screen, 0, 0, -s.vx2, -s.vy2, 0.5f), 13);
    EXPECT_EQ(colour_along(*screen, 0, 0, s.ux1, s.uy1, 0.5f), 15);
    EXPECT_EQ(colour_along(*screen, 0, 0, s.ux2, s.uy2, 0.5f), 13);
    // The other sides and the diagonals: cyan before, brown after.
    EXPECT_EQ(colour_along(*screen, -s.vx1, -s.vy1, -s.px, -s.py, 0.5f), 3);
    // This side runs from the total to particle 2's momentum, parallel to particle 1's path, and
    // closes the incoming parallelogram.
    EXPECT_EQ(colour_along(*screen, -s.px, -s.py, -s.m2 * s.vx2, -s.m2 * s.vy2, 0.5f), 3);
    EXPECT_EQ(colour_along(*screen, s.ux1, s.uy1, s.px, s.py, 0.5f), 6);
    EXPECT_EQ(colour_along(*screen, 0, 0, -s.px, -s.py, 0.5f), 3);
    EXPECT_EQ(colour_along(*screen, 0, 0, s.px, s.py, 0.5f), 6);

    // With m2 = 0.5 the momentum ends halfway along the path. The point at 1.2 times the path is
    // past both and must be black; the one at 0.75 is past the momentum but still on the path.
    const Scenario light = diagram_scenario(0.5f, 0.8f);
    auto light_screen = std::make_unique<Screen>();
    set_scene_window(*light_screen, light);
    draw_momentum_diagram(*light_screen, light);
    EXPECT_EQ(colour_at(*light_screen, -1.2f * light.vx2, -1.2f * light.vy2), 0) << "no extension when lighter";
    EXPECT_EQ(colour_along(*light_screen, 0, 0, -light.vx2, -light.vy2, 0.75f), 13) << "side under the path";
}

// With e = 0 both particles leave at the same velocity u, so the momenta u and 1.7 u and their
// total 2.7 u all lie on one line.
TEST(MomentumDiagram, CollapsesOntoTheTotalWhenTheParticlesStick) {
    const Scenario s = diagram_scenario(1.7f, 0.0f);
    auto screen = std::make_unique<Screen>();
    set_scene_window(*screen, s);
    draw_momentum_diagram(*screen, s);
    // Every pixel right of the origin on the outgoing side lies on the line to the total.
    const auto total = line_pixels(*screen, 0, 0, s.px, s.py);
    const auto m2u2 = line_pixels(*screen, 0, 0, s.m2 * s.ux2, s.m2 * s.uy2);
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x) {
            const int c = screen->framebuffer().at(x, y);
            if (c != 6) continue;
            // Lines of one direction but different lengths can round to neighbouring pixels, so a
            // brown pixel may be one off, also diagonally.
            bool near_line = false;
            for (auto [lx, ly] : total) near_line |= std::abs(lx - x) <= 1 && std::abs(ly - y) <= 1;
            for (auto [lx, ly] : m2u2) near_line |= std::abs(lx - x) <= 1 && std::abs(ly - y) <= 1;
            ASSERT_TRUE(near_line) << x << "," << y;
        }
}

TEST(Extremes, KeysDrivenToTheEndsStillDrawInBoundedWork) {
    const char* extremes[] = {"enter,right*180", "enter,right*180,3*48", "enter,left*18,1*48",
                              "enter,right*180,1*48,down*10", "enter,left*18,3*48,2*20"};
    for (const char* keys : extremes) {
        for (const char* at : {"restart", "collision", "departure"}) {
            const auto m = run_headless({"--keys", keys, "--at", at});
            EXPECT_TRUE(std::isfinite(m->scenario.vx2));
            EXPECT_TRUE(std::isfinite(m->scenario.ux2));
        }
    }
    // Frame by frame, what changes stays that of a few small circles and two lines.
    test::Driver d;
    ASSERT_TRUE(d.start());
    // Each key is followed to its restart before the next is pushed, so all 180 steps are taken in
    // turn.
    for (int i = 0; i < 180; ++i) {
        d.machine().keys.push(keys::right);
        ASSERT_TRUE(d.run_until(Pause::restarted));
    }
    for (int i = 0; i < 48; ++i) {
        d.machine().keys.push(Key('3'));
        ASSERT_TRUE(d.run_until(Pause::restarted));
    }
    test::PixelChanges changes(d.machine().screen.framebuffer());
    std::uint64_t most = 0;
    // More steps than the 10002 frames of a whole run, so the collision and both phases are
    // covered.
    for (int i = 0; i < 12000; ++i) {
        const bool frame = d.step() == Pause::frame;
        // Counted at every pause, though only frames are judged: what a restart or another pause
        // redraws must not be charged to the next frame.
        const std::uint64_t changed = changes.count();
        if (frame) most = std::max(most, changed);
    }
    EXPECT_LT(most, 2000u);
}

// The picture as 0xRRGGBB, whatever the file's own layout.
std::vector<std::uint32_t> read_png_rgb(const std::string& path) {
    // libpng wants the structure zeroed and its version set before the read begins. The format is
    // chosen between the two calls, and PNG_IMAGE_SIZE depends on it, so the buffer can only be
    // sized after that. A failed read gives an empty list.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return {};
    image.format = PNG_FORMAT_RGB;
    std::vector<png_byte> rgb(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) return {};
    std::vector<std::uint32_t> pixels(image.width * image.height);
    for (std::size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = rgb[3 * i] << 16 | rgb[3 * i + 1] << 8 | rgb[3 * i + 2];
    return pixels;
}

// The clock is fixed for each picture. run_headless puts its noon default in front of these
// arguments, so the later --clock has to win.
TEST(ReviewedPictures, MatchPixelForPixel) {
    struct Picture {
        const char* file;
        const char* clock;
        const char* at;
    } pictures[] = {{"intro-43200.png", "43200", "intro"},
                    {"start-30000.png", "30000", "restart"},
                    {"collision-1000.png", "1000", "collision"}};
    for (const Picture& p : pictures) {
        const auto expected = read_png_rgb(std::string(KOLMERA_TEST_DATA) + "/" + p.file);
        // Also catches a file that could not be read, and keeps the loop below within both
        // pictures.
        ASSERT_EQ(expected.size(), 640u * 480u) << p.file;
        const auto m = run_headless({"--clock", p.clock, "--at", p.at});
        const auto& got = m->screen.framebuffer().pixels;
        int differing = 0;
        // The framebuffer holds palette numbers and the file colours, so each number is looked up
        // first. Differences are added up to give one message a picture.
        for (std::size_t i = 0; i < expected.size(); ++i) differing += palette[got[i]] != expected[i];
        EXPECT_EQ(differing, 0) << p.file;
    }
}

}  // namespace
}  // namespace kolmera
