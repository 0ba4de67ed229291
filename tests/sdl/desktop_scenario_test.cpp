// The scenario travels: `kolmera --clock --keys` opens the scenario that kolmera-snapshot
// shows for the same options, and the line the program prints on its way out opens the
// scenario on the screen again. Its options answer as the snapshot tool's do.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "desktop_program.h"
#include "picture_checks.h"
#include "reference_replay.h"
#include "platform/headless/snapshot_run.h"
#include "virtual_desktop.h"

namespace kolmera::testing {
namespace {

// The panel's three rows, where every value of the scenario shows.
std::string panel_of(const Picture& p) { return row_text(p, 1) + "|" + row_text(p, 2) + "|" + row_text(p, 28); }

// The panel that kolmera-snapshot shows for its command line `args` at the restart.
std::string snapshot_panel(std::vector<std::string> args) {
    args.insert(args.end(), {"--at", "restart"});
    const ParsedOptions parsed = parse_snapshot_options(args);
    EXPECT_TRUE(parsed.options) << parsed.error;
    if (!parsed.options) return {};
    HeadlessProgram run(*parsed.options->clock, parsed.options->build, parsed.options->keys);
    run_snapshot(run, *parsed.options);
    return panel_of(picture_of(run.program().framebuffer()));
}

// The words of a line as a POSIX shell splits them, for lines with single quotes only.
std::vector<std::string> words_of(const std::string& line) {
    std::vector<std::string> words(1);
    bool quoted = false;
    for (char c : line) {
        if (c == '\'') quoted = !quoted;
        else if (c == ' ' && !quoted) words.emplace_back();
        else words.back() += c;
    }
    return words;
}

std::string file_text(const std::string& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The desktop program run to its end through a shell with no display, with what it wrote
// on both outputs; `env` sets what `assignments` say.
CommandResult desktop_command(const std::string& options, const std::string& assignments = "") {
    return run_command({"sh", "-c",
                        "env -u DISPLAY -u WAYLAND_DISPLAY " + assignments + " timeout 10 \"$0\" " + options + " 2>&1",
                        KOLMERA_DESKTOP});
}

TEST(DesktopScenario, TheOptionsOpenTheSnapshotsScenarioAndTheLinePrintedLeadsBack) {
    VirtualDesktop desktop(1280, 960);
    ASSERT_TRUE(desktop.ready());
    const std::string err_file = ::testing::TempDir() + "kolmera_err_" + std::to_string(getpid());
    DesktopProgram program({"--clock", "61000", "--keys", "enter,right*5,3,3,2"}, err_file);
    ASSERT_TRUE(program.has_window());

    const std::string given = snapshot_panel({"--clock", "61000", "--keys", "enter,right*5,3,3,2"});
    ASSERT_TRUE(program.picture_when([&](const Picture& p) { return panel_of(p) == given; }))
        << "not the snapshot tool's panel: " << given;

    for (const char* key : {"Left", "1", "plus", "x"}) program.press(key);
    const std::string typed = snapshot_panel({"--clock", "61000", "--keys", "enter,right*5,3,3,2,left,1,+"});
    ASSERT_TRUE(program.picture_when([&](const Picture& p) { return panel_of(p) == typed; }))
        << "the typed keys did not change the panel as in the snapshot tool";
    program.press("Escape");
    ASSERT_EQ(program.process().wait_for_exit(30.0), 0);

    const std::string printed = file_text(err_file);
    std::remove(err_file.c_str());
    EXPECT_EQ(printed, "kolmera --clock 61000.00 --keys 'enter,right*5,3*2,2,left,1,+'\n");
    std::vector<std::string> words = words_of(printed.substr(0, printed.find('\n')));
    ASSERT_EQ(words.front(), "kolmera");
    words.erase(words.begin());
    EXPECT_EQ(snapshot_panel(words), typed) << "the line does not lead back to the scenario";
}

TEST(DesktopScenario, HelpVersionAndBadOptionsAnswerWithoutAWindow) {
    // No display at all: nothing of this needs one.
    const struct {
        const char* options;
        int status;
        const char* first_line;
    } cases[] = {
        {"--help", 0, "usage: kolmera [--clock SECONDS] [--keys LIST]"},
        {"--version", 0, "kolmera 1.0"},
        {"--frobnicate", 2, "kolmera: unknown option '--frobnicate'"},
        {"--clock 86400", 2, "kolmera: bad clock '86400': give seconds from 0 to below 86400"},
        {"--keys enter,blah", 2, "kolmera: unknown key name 'blah'"},
        {"--keys 3*0", 2, "kolmera: bad repeat count in key '3*0'"},
        {"--clock", 2, "kolmera: option --clock needs a value"},
        {"--keys '\x1b]0;X\a'", 2, "kolmera: unknown key name '\\e]0;X\\a'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.options);
        const CommandResult answer = desktop_command(c.options);
        EXPECT_EQ(answer.status, c.status);
        EXPECT_EQ(answer.output.substr(0, answer.output.find('\n')), c.first_line);
        if (c.status == 2) {
            EXPECT_NE(answer.output.find("\nusage: kolmera "), std::string::npos);
        }
    }
}

TEST(DesktopScenario, HelpAndVersionIntoAFullDeviceFailWithALine) {
    // The answer that could not be printed is not a success.
    for (const std::string option : {"--help", "--version"}) {
        SCOPED_TRACE(option);
        const CommandResult r = run_command({"sh", "-c", "\"$0\" " + option + " 2>&1 >/dev/full", KOLMERA_DESKTOP});
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.output, "kolmera: cannot write standard output: No space left on device\n");
    }
}

TEST(DesktopScenario, WithNoDisplayItSaysToRunInATerminal) {
    // Its own line and nothing else, whether or not a Wayland display could be looked for.
    const std::string runtime = ::testing::TempDir() + "kolmera_runtime_" + std::to_string(getpid());
    std::filesystem::create_directory(runtime);
    for (const std::string& assignments : {std::string("-u XDG_RUNTIME_DIR"), "XDG_RUNTIME_DIR=" + runtime}) {
        SCOPED_TRACE(assignments);
        const CommandResult r = desktop_command("", assignments);
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.output, "kolmera: no display to show the picture on; in a terminal, run kolmera-term\n");
    }
    std::filesystem::remove(runtime);
    // Asked for by name, the driver that shows nothing is used: Esc on the intro ends it.
    const CommandResult asked = desktop_command("--clock 5 --keys esc", "SDL_VIDEODRIVER=offscreen");
    EXPECT_EQ(asked.status, 0);
    EXPECT_EQ(asked.output, "kolmera --clock 5.00\n");
}

}  // namespace
}  // namespace kolmera::testing
