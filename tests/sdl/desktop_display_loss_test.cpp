// The display taken away under the desktop program: the X server ended, the program's
// connection killed by another client, its window destroyed by another client. Each time it
// prints the way back to the scenario and one line that says what happened, no X error
// report, and ends with status 1.
#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "desktop_program.h"
#include "picture_checks.h"
#include "virtual_desktop.h"

namespace kolmera::testing {
namespace {

const std::string display_lost = "kolmera: the connection to the display was lost\n";
const std::string window_lost = "kolmera: the window was destroyed by another program\n";

struct Loss {
    const char* name;
    std::function<void(VirtualDesktop&, const DesktopProgram&)> take_away;
    const std::string& message;
};
void PrintTo(const Loss& c, std::ostream* out) { *out << c.name; }

void destroy_window(const std::string& id) {
    Display* display = XOpenDisplay(nullptr);
    ASSERT_NE(display, nullptr);
    XDestroyWindow(display, std::stoul(id));
    XCloseDisplay(display);
}

const Loss losses[] = {
    {"the_x_server_ends", [](VirtualDesktop& d, const DesktopProgram&) { d.end_server(); }, display_lost},
    {"xkill", [](VirtualDesktop&, const DesktopProgram& p) { run_command({"xkill", "-id", p.window_id()}); },
     display_lost},
    {"the_window_destroyed", [](VirtualDesktop&, const DesktopProgram& p) { destroy_window(p.window_id()); },
     window_lost},
};

class DesktopDisplayLoss : public ::testing::TestWithParam<Loss> {};

TEST_P(DesktopDisplayLoss, PrintsTheWayBackAndEndsWithStatusOne) {
    VirtualDesktop desktop(1280, 960);
    ASSERT_TRUE(desktop.ready());
    const std::string err_file = ::testing::TempDir() + "kolmera_loss_" + std::to_string(getpid());
    DesktopProgram program({"--clock", test_clock_text, "--keys", "enter,3"}, err_file);
    ASSERT_TRUE(program.has_window());
    ASSERT_TRUE(program.picture_when(shows_panel)) << "the keys given at start typed";

    GetParam().take_away(desktop, program);
    const auto status = program.process().wait_for_exit(30.0);
    ASSERT_TRUE(status) << "still running";
    EXPECT_EQ(*status, 1);
    std::ifstream in(err_file);
    std::stringstream printed;
    printed << in.rdbuf();
    std::remove(err_file.c_str());
    EXPECT_EQ(printed.str(), "kolmera --clock 36000.00 --keys 'enter,3'\n" + GetParam().message);
}

// The drag-and-drop messages of a program that closed mid-drag name its window, which no
// longer exists: the window that is gone is another program's, and this one goes on.
void send_drag_from_a_closed_window(const std::string& program_window) {
    Display* display = XOpenDisplay(nullptr);
    ASSERT_NE(display, nullptr);
    const Window gone = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 10, 10, 0, 0, 0);
    XDestroyWindow(display, gone);
    XSync(display, False);
    const Window target = std::stoul(program_window);
    for (const char* message : {"XdndEnter", "XdndPosition", "XdndDrop"}) {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = target;
        event.xclient.message_type = XInternAtom(display, message, False);
        event.xclient.format = 32;
        event.xclient.data.l[0] = static_cast<long>(gone);
        // XdndEnter: version 5, the types in a list on the source window.
        event.xclient.data.l[1] = std::string(message) == "XdndEnter" ? (5L << 24) | 1 : 0;
        XSendEvent(display, target, False, NoEventMask, &event);
    }
    XSync(display, False);
    XCloseDisplay(display);
}

TEST(DesktopDrag, FromAProgramThatClosedMidDragEndsNothing) {
    VirtualDesktop desktop(1280, 960);
    ASSERT_TRUE(desktop.ready());
    const std::string err_file = ::testing::TempDir() + "kolmera_drag_" + std::to_string(getpid());
    DesktopProgram program({"--clock", test_clock_text, "--keys", "enter,3"}, err_file);
    ASSERT_TRUE(program.has_window());
    ASSERT_TRUE(program.picture_when(shows_panel)) << "the keys given at start typed";

    send_drag_from_a_closed_window(program.window_id());
    sleep_seconds(1.0);
    EXPECT_FALSE(program.process().wait_for_exit(0.0)) << "ended by another program's window";
    program.process().signal(SIGTERM);
    const auto status = program.process().wait_for_exit(30.0);
    ASSERT_TRUE(status) << "still running";
    EXPECT_EQ(*status, 0);
    std::ifstream in(err_file);
    std::stringstream printed;
    printed << in.rdbuf();
    std::remove(err_file.c_str());
    EXPECT_EQ(printed.str(), "kolmera --clock 36000.00 --keys 'enter,3'\n");
}

INSTANTIATE_TEST_SUITE_P(Losses, DesktopDisplayLoss, ::testing::ValuesIn(losses),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kolmera::testing
