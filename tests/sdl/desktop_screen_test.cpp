// The picture on a real (virtual) X server: the intro page as the headless program draws it,
// full-screen and letterboxed with crisp pixels, F11 to a window and back, and resizing.
#include <gtest/gtest.h>

#include "desktop_program.h"
#include "picture_checks.h"
#include "virtual_desktop.h"

namespace kolmera::testing {
namespace {

struct ScreenCase {
    const char* name;
    int width, height;           // the screen
    int window_width, window_height;  // the window F11 opens: twice the size where it fits
};
void PrintTo(const ScreenCase& c, std::ostream* out) { *out << c.name; }

class DesktopScreen : public ::testing::TestWithParam<ScreenCase> {};

// The intro page fills `rect` letterboxed in `window`: bars black, pixels crisp.
void expect_intro_in(const DesktopProgram& program, const Picture& reference, const Rect& window) {
    const auto p = program.picture_when([&](const Picture& p) {
        return program.window_rect() == window && intro_prompt_colour(p, reference) != 0;
    });
    ASSERT_TRUE(p) << "no intro page in a window of " << window.width << "x" << window.height;
    const Capture capture = capture_screen();
    const Rect picture = letterboxed(window);
    EXPECT_TRUE(bars_are_black(capture, window, picture));
    const double scale = static_cast<double>(picture.width) / Framebuffer::width;
    const bool whole = picture.width % Framebuffer::width == 0 && picture.height % Framebuffer::height == 0;
    const std::string size = std::to_string(picture.width) + "x" + std::to_string(picture.height);
    if (whole) {
        // Pixel for pixel, nothing blended.
        EXPECT_EQ(unknown_pixels(*p), 0) << size;
        EXPECT_EQ(blended_pixels(capture, picture), 0) << size;
    } else if (scale >= 2) {
        // Each picture pixel still shows pure somewhere; each edge blends into one pixel.
        EXPECT_EQ(unknown_pixels(*p), 0) << size;
        EXPECT_EQ(smeared_pixels(capture, picture), 0) << size;
    }
    // Between whole scales below 2 a one-pixel stroke may show only blended; what shows pure
    // is the picture's own colour, as compared above.
}

// Waits for the prompt to change colour twice: the intro has polled the keys twice since.
void expect_intro_still_waits(const DesktopProgram& program, const Picture& reference) {
    int colour = 0;
    for (int change = 0; change < 3; ++change) {
        const auto p = program.picture_when([&](const Picture& p) {
            const int now = intro_prompt_colour(p, reference);
            return now != 0 && now != colour;
        });
        ASSERT_TRUE(p) << "the prompt stopped blinking";
        colour = intro_prompt_colour(*p, reference);
    }
}

TEST_P(DesktopScreen, ShowsTheIntroFullScreenAndInAWindow) {
    const ScreenCase& c = GetParam();
    VirtualDesktop desktop(c.width, c.height);
    ASSERT_TRUE(desktop.ready());
    DesktopProgram program;
    ASSERT_TRUE(program.has_window());
    const Picture reference = intro_reference();
    const Rect screen{0, 0, c.width, c.height};

    ASSERT_TRUE(program.full_screen());
    expect_intro_in(program, reference, screen);

    program.press("F11");
    ASSERT_TRUE(eventually([&] {
        const Rect r = program.window_rect();
        return !program.full_screen() && r.width == c.window_width && r.height == c.window_height;
    })) << "F11 opened no window of " << c.window_width << "x" << c.window_height;
    expect_intro_in(program, reference, program.window_rect());

    run_command({"xdotool", "windowsize", program.window_id(), "800", "500"});
    ASSERT_TRUE(eventually([&] { return program.window_rect().width == 800 && program.window_rect().height == 500; }));
    expect_intro_in(program, reference, program.window_rect());

    program.press("F11");
    ASSERT_TRUE(eventually([&] { return program.full_screen(); })) << "F11 did not go back to full-screen";
    expect_intro_in(program, reference, screen);
    // Neither toggle reached the key queue: the intro, which any key ends, goes on waiting.
    expect_intro_still_waits(program, reference);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, DesktopScreen,
    ::testing::Values(ScreenCase{"wide_bars_at_either_side", 1600, 900, 640, 480},
                      ScreenCase{"exactly_twice_the_size", 1280, 1024, 640, 480},
                      ScreenCase{"two_and_a_half_times", 1920, 1200, 1280, 960}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DesktopIntro, PromptChangesColourWhileTheIntroWaits) {
    VirtualDesktop desktop(1280, 960);
    ASSERT_TRUE(desktop.ready());
    DesktopProgram program;
    const Picture reference = intro_reference();
    const auto first = program.picture_when([&](const Picture& p) { return intro_prompt_colour(p, reference) == 11; });
    ASSERT_TRUE(first) << "the intro page never appeared with its prompt in light cyan";
    EXPECT_EQ(row_text(*first, 6).substr(29, 7), "Kolmera");
    EXPECT_TRUE(program.picture_when([&](const Picture& p) { return intro_prompt_colour(p, reference) == 5; }))
        << "the prompt never turned magenta";
}

}  // namespace
}  // namespace kolmera::testing
