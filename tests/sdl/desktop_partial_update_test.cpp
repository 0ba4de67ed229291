// The desktop sends only the parts of the picture that changed. After hundreds of such
// partial updates, at scales that blend each edge into one screen pixel (2.25 times, and
// 2.08 in a resized window) and at one that does not, the whole screen still shows a picture of the headless replay, its edges as sharp as
// a whole redraw leaves them and the bars black.
#include <gtest/gtest.h>

#include <signal.h>

#include <algorithm>

#include "desktop_program.h"
#include "picture_checks.h"
#include "reference_replay.h"
#include "virtual_desktop.h"

namespace kolmera::testing {
namespace {

struct PartialCase {
    const char* name;
    int width, height;           // the screen
    bool resize;                 // F11 to a window, then resized to 1400 x 1000
};
void PrintTo(const PartialCase& c, std::ostream* out) { *out << c.name; }

class DesktopPartialUpdates : public ::testing::TestWithParam<PartialCase> {};

// Blended screen pixels where the picture has no edge: around the picture pixel under them,
// one colour only. A part of the screen left from an earlier picture shows as such, where a
// circle moved on or a text changed.
long stray_blends(const Capture& capture, const Rect& rect, const Picture& p) {
    constexpr int w = Framebuffer::width, h = Framebuffer::height;
    long stray = 0;
    for (int y = rect.y; y < rect.y + rect.height; ++y)
        for (int x = rect.x; x < rect.x + rect.width; ++x) {
            if (palette_index(capture.at(x, y)) != unknown) continue;
            const int px = (x - rect.x) * w / rect.width, py = (y - rect.y) * h / rect.height;
            bool edge = false;
            for (int dy = -1; dy <= 1 && !edge; ++dy)
                for (int dx = -1; dx <= 1 && !edge; ++dx) {
                    const int nx = std::clamp(px + dx, 0, w - 1), ny = std::clamp(py + dy, 0, h - 1);
                    edge = p[static_cast<std::size_t>(ny) * w + nx] != p[static_cast<std::size_t>(py) * w + px];
                }
            stray += !edge;
        }
    return stray;
}

TEST_P(DesktopPartialUpdates, LeaveTheHeadlessReplaysPicture) {
    const PartialCase& c = GetParam();
    VirtualDesktop desktop(c.width, c.height);
    ASSERT_TRUE(desktop.ready());
    DesktopProgram program;
    ASSERT_TRUE(program.has_window() && intro_appears(program));
    program.press("Return");
    ASSERT_TRUE(program.picture_when(shows_panel));
    if (c.resize) {
        program.press("F11");
        ASSERT_TRUE(eventually([&] { return !program.full_screen(); }));
        run_command({"xdotool", "windowsize", program.window_id(), "1400", "1000"});
        ASSERT_TRUE(eventually([&] { return program.window_rect().width == 1400 && program.window_rect().height == 1000; }));
    }
    ReferenceReplay reference(test_clock);
    reference.type(keys::enter);
    for (int look = 0; look < 3; ++look) {
        sleep_seconds(1.5);  // about 90 refreshes, each sending only what changed
        program.process().signal(SIGSTOP);
        const Rect window = program.window_rect();
        const Rect picture = letterboxed(window);
        const Capture capture = capture_screen();
        const Picture p = picture_in(capture, picture);
        program.process().signal(SIGCONT);
        SCOPED_TRACE("look " + std::to_string(look));
        EXPECT_TRUE(shows_panel(p));
        EXPECT_EQ(unknown_pixels(p), 0);
        EXPECT_TRUE(bars_are_black(capture, window, picture));
        EXPECT_EQ(stray_blends(capture, picture, p), 0);
        if (picture.width % Framebuffer::width == 0) {
            EXPECT_EQ(blended_pixels(capture, picture), 0);
        }
        EXPECT_GE(reference.steps_to(p), 0)
            << "no picture of the headless replay matches; " << reference.differences(p) << " pixels differ";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Screens, DesktopPartialUpdates,
    ::testing::Values(PartialCase{"two_and_a_quarter_times", 1920, 1080, false},
                      PartialCase{"exactly_twice_the_size", 1280, 960, false},
                      PartialCase{"a_resized_window", 1920, 1200, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kolmera::testing
