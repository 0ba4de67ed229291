// Real key events on a real (virtual) X server: every picture the desktop shows after them is
// a picture the headless program draws for the same clock and keys, pixel for pixel.
#include <gtest/gtest.h>

#include <signal.h>

#include "desktop_program.h"
#include "picture_checks.h"
#include "reference_replay.h"
#include "virtual_desktop.h"

namespace kolmera::testing {
namespace {

class DesktopKeys : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(desktop_.ready());
        program_ = std::make_unique<DesktopProgram>();
        ASSERT_TRUE(program_->has_window() && intro_appears(*program_)) << "no intro page";
    }

    // Leaves the intro screen with Enter and waits for the panel.
    Picture leave_intro() {
        program_->press("Return");
        reference_.type(keys::enter);
        const auto p = program_->picture_when(shows_panel);
        EXPECT_TRUE(p) << "Enter did not clear the intro screen";
        return p.value_or(Picture{});
    }

    // The panel's three rows, where every value shows.
    static std::string panel_of(const Picture& p) { return row_text(p, 1) + row_text(p, 2) + row_text(p, 28); }

    void expect_in_replay(const Picture& p, const char* what) {
        EXPECT_GE(reference_.steps_to(p), 0)
            << what << ": no picture of the headless replay matches; " << reference_.differences(p)
            << " pixels differ from where it stopped";
    }

    VirtualDesktop desktop_{1280, 960};
    std::unique_ptr<DesktopProgram> program_;
    ReferenceReplay reference_{test_clock};
};

TEST_F(DesktopKeys, AKeyClearsTheIntroAndTheReplayRunsAsHeadless) {
    expect_in_replay(leave_intro(), "after Enter");
    const auto later = program_->picture_when([](const Picture& p) { return shows_panel(p); });
    ASSERT_TRUE(later);
    expect_in_replay(*later, "later in the replay");
}

TEST_F(DesktopKeys, FullScreenTogglesGoOnWithTheReplayAndReachNoKeyQueue) {
    expect_in_replay(leave_intro(), "after Enter");
    for (const char* key : {"F11", "F11", "F12"}) {
        const bool was_full = program_->full_screen();
        program_->press(key);
        if (std::string(key) == "F11") {
            ASSERT_TRUE(eventually([&] { return program_->full_screen() != was_full; })) << "F11 did not toggle";
        }
        // A key that reached the program would restart the approach: no headless picture then.
        const Rect window = program_->full_screen() ? Rect{0, 0, 1280, 960} : Rect{0, 0, 640, 480};
        ASSERT_TRUE(eventually([&] {
            const Rect r = program_->window_rect();
            return r.width == window.width && r.height == window.height;
        }));
        const auto p = program_->picture_when(shows_panel);
        ASSERT_TRUE(p);
        expect_in_replay(*p, key);
    }
}

TEST_F(DesktopKeys, HoldingAKeyRepeatsItAsTheKeyboardDoes) {
    const std::string before = row_text(leave_intro(), 2);
    run_command({"xdotool", "keydown", "3"});
    sleep_seconds(1.5);  // longer than the keyboard's delay before it repeats
    run_command({"xdotool", "keyup", "3"});
    const auto held = program_->picture_when([&](const Picture& p) { return shows_panel(p) && row_text(p, 2) != before; });
    ASSERT_TRUE(held);
    sleep_seconds(0.5);
    const auto p = program_->picture_when(shows_panel);
    ASSERT_TRUE(p);
    // The mass of particle 2 as the headless program shows it after some presses of "3".
    int presses = 0;
    for (int n = 1; n <= 48 && presses == 0; ++n) {
        ReferenceReplay replay(test_clock);
        replay.type(keys::enter);
        for (int i = 0; i < n; ++i) replay.type(Key('3'));
        if (row_text(picture_of(replay.framebuffer()), 2) == row_text(*p, 2)) presses = n;
    }
    EXPECT_GT(presses, 1) << "the held key did not repeat: " << row_text(*p, 2);
}

struct CommandKey {
    const char* name;
    const char* xdotool_key;
    Key key;
};
void PrintTo(const CommandKey& c, std::ostream* out) { *out << c.name; }

class DesktopCommandKeys : public DesktopKeys, public ::testing::WithParamInterface<CommandKey> {};

TEST_P(DesktopCommandKeys, ChangeThePanelAsTheHeadlessProgramDoes) {
    const std::string before = panel_of(leave_intro());
    program_->press(GetParam().xdotool_key);
    reference_.type(GetParam().key);
    const auto p = program_->picture_when([&](const Picture& p) { return shows_panel(p) && panel_of(p) != before; });
    ASSERT_TRUE(p) << "the panel did not change";
    expect_in_replay(*p, GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(Keys, DesktopCommandKeys,
                         ::testing::Values(CommandKey{"mass_up", "3", Key('3')},
                                           CommandKey{"faster_playback", "plus", Key('+')},
                                           CommandKey{"slower_from_the_keypad", "KP_Subtract", Key('-')},
                                           CommandKey{"less_elastic", "2", Key('2')},
                                           CommandKey{"speed_up", "Right", keys::right},
                                           CommandKey{"turn", "Down", keys::down}),
                         [](const auto& info) { return std::string(info.param.name); });

// What the headless replay cycle tests cannot show: the key typed into the window is the one
// the program resumes on, at the frame where the window stood.
TEST_F(DesktopKeys, AnUnboundKeyRestartsTheApproachWithoutClearing) {
    leave_intro();
    sleep_seconds(0.5);  // into the approach, so that the interrupted frame stands out
    // Hold the program still, so the frame that polls the key is the one after this picture.
    program_->process().signal(SIGSTOP);
    const auto held = program_->picture_when(shows_panel);
    ASSERT_TRUE(held);
    const long steps_to_held = reference_.steps_to(*held);
    ASSERT_GE(steps_to_held, 0) << "the held picture is not the headless replay's";
    program_->press("x");
    // Let it run a moment and hold it again: far less than the frames it had played, so
    // the circles of the interrupted frame are still there however slow the machine is.
    std::optional<Picture> after;
    for (int attempt = 0; attempt < 50 && !after; ++attempt) {
        program_->process().signal(SIGCONT);
        sleep_seconds(0.05);
        program_->process().signal(SIGSTOP);
        sleep_seconds(0.05);
        const Picture p = program_->picture();
        if (shows_panel(p) && p != *held) after = p;
    }
    program_->process().signal(SIGCONT);
    ASSERT_TRUE(after) << "nothing changed after the key";
    // Each short run plays at most a catch-up's worth of frames (0.05 s, 100 frames) a
    // refresh: a few hundred frames, well within this.
    constexpr long most_steps_after = 5000;

    // The key reached the frame after the held picture, or (when the program was held in the
    // middle of its frames) one of the next few.
    bool matched = false;
    long late = 0, steps_after = -1;
    for (; late < 120 && !matched; ++late) {
        ReferenceReplay replay(test_clock);
        replay.type(keys::enter);
        for (long i = 0; i < steps_to_held + late; ++i) replay.step();
        replay.type(Key('x'));
        ASSERT_EQ(replay.last_pause(), Pause::resumed) << "the key was not bound to nothing";
        steps_after = replay.steps_to(*after, most_steps_after);
        matched = steps_after >= 0;
    }
    EXPECT_TRUE(matched) << "the picture after the key is not the resumed replay's";

    // The circles of the interrupted frame are still there: no uninterrupted replay shows this.
    ReferenceReplay uninterrupted(test_clock);
    uninterrupted.type(keys::enter);
    EXPECT_LT(uninterrupted.steps_to(*after, steps_to_held + most_steps_after), 0)
        << "held at " << steps_to_held << ", key " << late << " later, then " << steps_after;
}

}  // namespace
}  // namespace kolmera::testing
