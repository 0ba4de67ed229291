// On an X server with no window manager, as on a kiosk started with xinit, nobody carries out
// the requests for full-screen and back: the program places its window itself, and the whole
// picture shows letterboxed, as the headless program draws it.
#include <gtest/gtest.h>

#include "desktop_program.h"
#include "picture_checks.h"
#include "reference_replay.h"
#include "virtual_desktop.h"

namespace kolmera::testing {
namespace {

TEST(DesktopWithoutWindowManager, ShowsTheWholePictureFullScreenAndInAWindow) {
    // Twice the picture's size with bars at either side; too small for a window of twice it.
    VirtualDesktop desktop(1600, 960, WindowManager::none);
    ASSERT_TRUE(desktop.ready());
    DesktopProgram program;
    ASSERT_TRUE(program.has_window());
    ReferenceReplay reference(test_clock);
    const Rect screen{0, 0, 1600, 960}, window{480, 240, 640, 480};

    ASSERT_TRUE(intro_appears(program)) << "no whole intro page in the window at "
                                         << program.window_rect().x << "," << program.window_rect().y;
    program.press("Return");
    reference.type(keys::enter);
    // Full-screen from the start, then F11 to a window and back.
    const Rect places[] = {screen, window, screen};
    for (const Rect& expected : places) {
        if (&expected != &places[0]) program.press("F11");
        ASSERT_TRUE(eventually([&] { return program.window_rect() == expected; }))
            << "the window is not at " << expected.x << "," << expected.y << " " << expected.width << "x"
            << expected.height;
        const auto p = program.picture_when(shows_panel);
        ASSERT_TRUE(p) << "no panel in the window of " << expected.width << "x" << expected.height;
        EXPECT_TRUE(bars_are_black(capture_screen(), expected, letterboxed(expected)));
        EXPECT_GE(reference.steps_to(*p), 0)
            << "no picture of the headless replay matches; " << reference.differences(*p) << " pixels differ";
    }
}

}  // namespace
}  // namespace kolmera::testing
