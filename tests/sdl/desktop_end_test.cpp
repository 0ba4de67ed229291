// The ways the desktop program ends: Esc on the intro screen or in the replay, closing the
// window, SIGINT and SIGTERM. Each ends with status 0, leaves the screen as it was and
// prints the way back to the scenario on stderr.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>

#include <functional>
#include <regex>
#include <string>

#include "desktop_program.h"
#include "picture_checks.h"
#include "virtual_desktop.h"

namespace kolmera::testing {
namespace {

struct Ending {
    const char* name;
    bool in_replay;  // first leave the intro screen with Enter
    std::function<void(DesktopProgram&)> end;
};
void PrintTo(const Ending& c, std::ostream* out) { *out << c.name; }

class DesktopEnd : public ::testing::TestWithParam<Ending> {};

// The first line the program printed on stderr into `file`, which goes.
std::string first_line_of(const std::string& file) {
    std::ifstream printed(file);
    std::string line;
    std::getline(printed, line);
    std::remove(file.c_str());
    return line;
}

TEST_P(DesktopEnd, EndsWithStatusZero) {
    VirtualDesktop desktop(1280, 960);
    ASSERT_TRUE(desktop.ready());
    const std::string err_file = ::testing::TempDir() + "kolmera_end_" + std::to_string(getpid());
    DesktopProgram program({"--clock", test_clock_text}, err_file);
    ASSERT_TRUE(program.has_window() && intro_appears(program));
    if (GetParam().in_replay) {
        program.press("Return");
        ASSERT_TRUE(program.picture_when(shows_panel));
    }
    GetParam().end(program);
    const auto status = program.process().wait_for_exit(30.0);
    ASSERT_TRUE(status) << "still running";
    EXPECT_EQ(*status, 0);
    const std::string line = first_line_of(err_file);
    EXPECT_EQ(line, "kolmera --clock 36000.00");  // Enter changes nothing of the scenario

    const std::string root = run_command({"xwininfo", "-root"}).output;
    EXPECT_NE(root.find("Width: 1280"), std::string::npos);
    EXPECT_NE(root.find("Height: 960"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Endings, DesktopEnd,
    ::testing::Values(Ending{"esc_on_the_intro", false, [](DesktopProgram& p) { p.press("Escape"); }},
                      Ending{"esc_in_the_replay", true, [](DesktopProgram& p) { p.press("Escape"); }},
                      Ending{"closing_the_window", true, [](DesktopProgram& p) { p.close_window(); }},
                      Ending{"sigint", true, [](DesktopProgram& p) { p.process().signal(SIGINT); }},
                      Ending{"sigterm", false, [](DesktopProgram& p) { p.process().signal(SIGTERM); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DesktopEscape, IsNotHeldBehindTheKeysGivenAtStart) {
    VirtualDesktop desktop(1280, 960);
    ASSERT_TRUE(desktop.ready());
    const std::string err_file = ::testing::TempDir() + "kolmera_escape_" + std::to_string(getpid());
    DesktopProgram program({"--clock", test_clock_text, "--keys", "enter,up*300000"}, err_file);
    ASSERT_TRUE(program.has_window());
    program.press("Escape");
    const auto status = program.process().wait_for_exit(20.0);
    ASSERT_TRUE(status) << "still typing the keys given at start";
    EXPECT_EQ(*status, 0);
    const std::string line = first_line_of(err_file);
    // The way back of the start keys typed so far: the scenario the screen showed.
    EXPECT_TRUE(std::regex_match(line, std::regex(R"(kolmera --clock 36000\.00( --keys 'enter(,up(\*[0-9]+)?)?')?)")))
        << line;
    EXPECT_EQ(line.find("up*300000"), std::string::npos) << "the keys given at start all typed first";
}

// The other signals end the program as they end any: SIGHUP with 129, without the way back.
// A signal ignored when the program starts (SIGINT under a shell's `&` without job control)
// stays ignored.
TEST(DesktopSignals, SighupEndsItAsItEndsAnyProgramAndAnIgnoredSigintStaysIgnored) {
    VirtualDesktop desktop(1280, 960);
    ASSERT_TRUE(desktop.ready());
    const std::string err_file = ::testing::TempDir() + "kolmera_signals_" + std::to_string(getpid());
    struct sigaction ignore {}, before {};
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGINT, &ignore, &before);
    DesktopProgram program({"--clock", test_clock_text}, err_file);
    sigaction(SIGINT, &before, nullptr);
    ASSERT_TRUE(program.has_window() && intro_appears(program));

    program.process().signal(SIGINT);
    EXPECT_FALSE(program.process().wait_for_exit(1.0)) << "ended by an ignored SIGINT";
    program.process().signal(SIGHUP);
    ASSERT_TRUE(program.process().wait_for_exit(30.0)) << "still running";
    const int status = program.process().wait_status();
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGHUP);
    EXPECT_EQ(first_line_of(err_file), "") << "no way back";
}

}  // namespace
}  // namespace kolmera::testing
