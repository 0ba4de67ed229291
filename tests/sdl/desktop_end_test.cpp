// The ways the desktop program ends: Esc on the intro screen or in the replay, closing the
// window, SIGINT and SIGTERM. Each ends with status 0, leaves the screen as it was and
// prints the way back to the scenario on stderr. Out of memory, it ends with one line.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>

#include <functional>
#include <regex>
#include <string>
#include <utility>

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

// The exit status and output (both streams) of the desktop program under `kilobytes` of
// memory (ulimit -v).
std::pair<int, std::string> run_in_memory(int kilobytes, const std::string& args) {
    const std::string command = "ulimit -v " + std::to_string(kilobytes) + "; env -u DISPLAY -u WAYLAND_DISPLAY " +
                                KOLMERA_DESKTOP + " " + args + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return {-1, ""};
    std::string out;
    char buffer[256];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
    const int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status), out};
}

// Out of memory (ulimit -v) while the program reads its keys: one line and status 1, from
// the least it starts with (it answers --version) up to enough to read them (then, without
// a display, it says so).
TEST(DesktopOutOfMemory, EndsWithOneLineAndStatusOne) {
    int ran_out = 0;
    for (int kilobytes = 8 * 1024; kilobytes <= 128 * 1024; kilobytes += 512) {
        SCOPED_TRACE(std::to_string(kilobytes) + " kB");
        if (run_in_memory(kilobytes, "--version").first != 0) continue;  // the program cannot start
        const auto [status, out] = run_in_memory(kilobytes, "--keys 'enter,right*999999'");
        EXPECT_EQ(status, 1) << out;
        if (out.find("no display") != std::string::npos) break;
        EXPECT_EQ(out, "kolmera: out of memory\n");
        ++ran_out;
    }
    EXPECT_GT(ran_out, 0);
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
