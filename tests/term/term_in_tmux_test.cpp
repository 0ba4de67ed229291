// kolmera-term in a real terminal: tmux windows of the test's own, keys typed with
// send-keys, the screen read back with capture-pane and compared with the headless tool's
// text for the same clock.
#include <gtest/gtest.h>

#include <signal.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <regex>
#include <sstream>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "platform/screen/palette.h"
#include "platform/term/terminal_picture.h"
#include "tmux_session.h"

namespace kolmera {
namespace {

// Kept as text because it is spliced into command lines. The program prints it back with two
// decimals, as 300.00.
const std::string start_clock = "300";  // its panel rows stay clear of the picture
// A piece of shell text, its path already quoted, so it goes into scripts as it is. It uses
// start_clock, which must stay above it to be initialised first.
const std::string program = quoted(KOLMERA_TERM) + " --clock " + start_clock;

// The snapshot tool's screen for the second build with `options` (quoted as a shell reads them).
std::vector<std::string> snapshot_rows_for(const std::string& options) {
    // The options are appended unquoted, so that the shell splits them into words; a caller quotes
    // what has to stay together.
    return screen_rows(output_of(quoted(KOLMERA_SNAPSHOT) + " --second-build --text " + options));
}

// `at` names the pause whose screen is wanted, such as intro or restart. With no keys the option
// is left out altogether rather than given an empty list.
std::vector<std::string> snapshot_rows(const std::string& keys, const std::string& at) {
    std::string options = "--clock " + start_clock + " --at " + at;
    if (!keys.empty()) options += " --keys " + quoted(keys);
    return snapshot_rows_for(options);
}

// Rows 1, 2 and 28: the status panel.
std::vector<std::string> panel_of(const std::vector<std::string>& rows) {
    // A capture that is too short gives no rows, which cannot equal a panel of three, so a waiting
    // caller looks again instead of reading past the end.
    if (rows.size() < 28) return {};
    return {rows[0], rows[1], rows[27]};
}

// The bar before each row makes leading blanks and empty rows visible in a failure message.
std::string joined(const std::vector<std::string>& rows) {
    std::string text;
    for (const std::string& row : rows) text += "|" + row + "\n";
    return text;
}

// A file that does not exist reads as empty text, so callers to whom the difference matters check
// for the file first.
std::string file_text(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Waits until the pane's rows satisfy `expected`, and reports them when they never do.
void expect_rows(TmuxSession& tmux, const std::vector<std::string>& expected, bool panel_only,
                 const std::string& what) {
    // Declared outside the lambda so that the last look at the pane is still there for the
    // message.
    std::vector<std::string> shown;
    const bool met = TmuxSession::eventually([&] {
        shown = panel_only ? panel_of(tmux.rows()) : tmux.rows();
        return shown == expected;
    });
    // Not fatal: after a mismatch the test goes on, and later checks may fail as a consequence.
    EXPECT_TRUE(met) << what << "\nexpected:\n" << joined(expected) << "shown:\n" << joined(shown);
}

TEST(TermInTmux, ShowsTheIntroPage) {
    // With exec the program takes the place of the pane's shell, so no prompt or other shell
    // output mixes with the page.
    TmuxSession tmux(80, 30, "exec " + program + "\n");
    expect_rows(tmux, snapshot_rows("", "intro"), false, "the intro page");
}

// Keys typed in steps; after each step the panel shows what the headless tool shows after
// all keys so far.
struct Step {
    // Each step below fills either keys or bytes. The headless tool starts afresh at every
    // comparison, so snapshot_keys has to repeat the earlier steps' keys.
    std::vector<std::string> keys;  // send-keys names
    std::string bytes;              // or bytes as a terminal sends them
    std::string snapshot_keys;      // the same keys, all so far, as kolmera-snapshot names them
};
struct KeyRun {
    const char* name;
    std::vector<Step> steps;
};

// In the last run one string carries several keys. The two bytes of the first step count as one
// key. In the third, \x1b[1;2D is left, \x1b[24~ is f12, \x1b[99~ adds nothing to the list, and 1
// is itself; the 1 also shows that the unknown sequence does not swallow what follows it.
const KeyRun key_runs[] = {
    {"OrdinaryKeys",
     {{{"x"}, "", "x"},
      {{"Right", "3", "2", "+"}, "", "x,right,3,2,+"},
      {{"Down", "Down", "1", "-", "Left"}, "", "x,right,3,2,+,down,down,1,-,left"},
      {{"Space", "x", "Up"}, "", "x,right,3,2,+,down,down,1,-,left,space,x,up"}}},
    {"FunctionKeysElevenAndTwelveAreBoundToNothing",
     {{{"F11"}, "", "f11"},
      {{"F12", "F11", "3"}, "", "f11,f12,f11,3"},
      {{"F12", "Home", "End", "PageUp", "PageDown", "IC", "DC", "F1", "5", "2"}, "",
       "f11,f12,f11,3,f12,home,end,pgup,pgdn,ins,del,f1,5,2"}}},
    {"OtherFormsOfKeys",
     {{{}, "\xc3\xa9", "x"},  // a character outside ASCII leaves the intro as any key does
      {{}, "\x1bOC\x1bOk\x1b[[A\x1bOs", "x,right,+,f1,3"},  // SS3 arrow, keypad, Linux F1
      {{}, "\x1b[1;2D\x1b[24~\x1b[99~1", "x,right,+,f1,3,left,f12,1"}}},
};

// GoogleTest finds this by the parameter's type and prints the name in its messages instead of the
// object's bytes.
void PrintTo(const KeyRun& run, std::ostream* out) { *out << run.name; }

class KeysInTmux : public testing::TestWithParam<KeyRun> {};

TEST_P(KeysInTmux, ThePanelShowsWhatTheHeadlessToolShows) {
    TmuxSession tmux(80, 30, "exec " + program + "\n");
    // The page shows that the program is up, so the keys meet it and not a terminal still being
    // set up.
    expect_rows(tmux, snapshot_rows("", "intro"), false, "the intro page first");
    for (const Step& step : GetParam().steps) {
        if (!step.keys.empty()) tmux.send_keys(step.keys);
        if (!step.bytes.empty()) tmux.send_bytes(step.bytes);
        // Only the panel is compared: the replay moves the picture on while the test looks, but
        // the panel stays as the restart drew it until another key acts.
        expect_rows(tmux, panel_of(snapshot_rows(step.snapshot_keys, "restart")), true,
                    "after keys " + step.snapshot_keys);
    }
}

INSTANTIATE_TEST_SUITE_P(Term, KeysInTmux, testing::ValuesIn(key_runs),
                         [](const auto& info) { return std::string(info.param.name); });

// How the program ends, and the status the shell sees.
struct Ending {
    const char* name;
    int signal_number;  // sent with kill(); 0: the user presses Esc; -1: Ctrl-C
    int status;
    bool way_back;  // prints the way back to the scenario on stderr: not after a crash
};

// A shell reports death by signal n as 128 + n: SIGINT, which is 2, gives 130 whether typed or
// sent, and SIGTERM, which is 15, gives 143. These statuses therefore also show that the program
// died of the signal or exited with the same number, while Esc is a plain exit with 0.
const Ending endings[] = {
    {"Esc", 0, 0, true},
    {"CtrlC", -1, 128 + SIGINT, true},
    {"Sigint", SIGINT, 128 + SIGINT, true},
    {"Sigterm", SIGTERM, 128 + SIGTERM, true},
    {"Sighup", SIGHUP, 128 + SIGHUP, false},
    {"Sigsegv", SIGSEGV, 128 + SIGSEGV, false},
    {"Sigusr1", SIGUSR1, 128 + SIGUSR1, false},  // no program's own signal, still an end
};

void PrintTo(const Ending& ending, std::ostream* out) { *out << ending.name; }

class EndingInTmux : public testing::TestWithParam<Ending> {};

TEST_P(EndingInTmux, LeavesTheTerminalAsItFoundIt) {
    const Ending ending = GetParam();
    // The inner sh writes its own process number and then execs the program, which keeps that
    // number; `$0` is the path given after the script. `trap :` sets a handler, which a child does
    // not inherit, whereas an ignored signal would stay ignored in the program. No core file is
    // left by SIGSEGV, and the final sleep keeps the pane open to be read.
    TmuxSession tmux(80, 30,
                     "ulimit -c 0\n"
                     "exec 2>/dev/null\n"  // the shell's own word on how the program ended
                     "trap : INT\n"        // Ctrl-C is for the program alone
                     "printf 'before 1\\nbefore 2\\n'\n"
                     "stty -a > before.txt\n"
                     "sh -c 'echo $$ > pid; exec \"$0\" --clock " + start_clock + " 2>way-back.txt' " +
                         quoted(KOLMERA_TERM) + "\n"
                     "echo \"status $?\"\n"
                     "stty -a > after.txt\n"
                     "exec sleep 3600\n");
    expect_rows(tmux, snapshot_rows("", "intro"), false, "the intro page first");
    tmux.send_keys({"x", "3"});
    expect_rows(tmux, panel_of(snapshot_rows("x,3", "restart")), true, "the replay running");
    // The format prints two flags side by side: 1 for the alternate screen, 0 for the hidden
    // cursor.
    ASSERT_EQ(tmux.pane_format("#{alternate_on}#{cursor_flag}"), "10") << "on the alternate screen, no cursor";

    if (ending.signal_number == 0) {
        tmux.send_keys({"Escape"});
    } else if (ending.signal_number < 0) {
        tmux.send_keys({"C-c"});
    } else {
        // The number was written before the program was started, so with its screen already seen
        // the file is complete.
        const int pid = std::stoi(file_text(tmux.folder() / "pid"));
        ASSERT_EQ(kill(pid, ending.signal_number), 0);
    }
    // What the shell printed before the program must be back, followed directly by the status. The
    // rest of the 30 rows are empty, so a remnant of the picture would show up.
    std::vector<std::string> expected = {"before 1", "before 2", "status " + std::to_string(ending.status)};
    expected.resize(30);
    expect_rows(tmux, expected, false, "the shell's screen back, and the status");
    // tmux counts from 0: after three lines of output the cursor stands at column 0 of row 3.
    EXPECT_EQ(tmux.pane_format("#{alternate_on} #{cursor_flag} #{cursor_x},#{cursor_y}"), "0 1 0,3")
        << "the normal screen, the cursor shown where the shell had it";
    EXPECT_EQ(tmux.rows_with_attributes().find('\x1b'), std::string::npos) << "no colours left over";
    // The shell creates after.txt before stty has written to it, so its existence is awaited first
    // and its contents are then compared repeatedly.
    ASSERT_TRUE(TmuxSession::eventually([&] { return std::filesystem::exists(tmux.folder() / "after.txt"); }));
    EXPECT_TRUE(TmuxSession::eventually([&] {
        return file_text(tmux.folder() / "after.txt") == file_text(tmux.folder() / "before.txt");
    })) << "stty -a before:\n" << file_text(tmux.folder() / "before.txt")
        << "after:\n" << file_text(tmux.folder() / "after.txt");
    // The x that left the intro is written as enter, and the clock with two decimals. After a
    // hang-up or a crash nothing may be written, and the file created by the redirection stays
    // empty.
    EXPECT_EQ(file_text(tmux.folder() / "way-back.txt"),
              ending.way_back ? "kolmera-term --clock 300.00 --keys 'enter,3'\n" : "");
}

INSTANTIATE_TEST_SUITE_P(Term, EndingInTmux, testing::ValuesIn(endings),
                         [](const auto& info) { return std::string(info.param.name); });

// A signal ignored when the program starts (SIGHUP under nohup) stays ignored; the others
// still end it as they do.
TEST(TermInTmux, ASignalIgnoredAtStartStaysIgnored) {
    // An ignored signal, unlike one with a handler, stays ignored through fork and exec, so the
    // program starts with SIGHUP ignored just as under nohup.
    TmuxSession tmux(80, 30,
                     "trap '' HUP\n"
                     "sh -c 'echo $$ > pid; exec \"$0\" --clock " + start_clock + " 2>way-back.txt' " +
                         quoted(KOLMERA_TERM) + "\n"
                     "echo \"status $?\" > status.txt\n"
                     "exec sleep 3600\n");
    ASSERT_TRUE(TmuxSession::eventually([&] { return tmux.pane_format("#{alternate_on}") == "1"; }));
    const int pid = std::stoi(file_text(tmux.folder() / "pid"));
    ASSERT_EQ(kill(pid, SIGHUP), 0);
    // That something does not happen cannot be polled for. The second gives a program that was
    // ended by the signal time to let the shell write status.txt.
    std::this_thread::sleep_for(std::chrono::seconds(1));
    EXPECT_FALSE(std::filesystem::exists(tmux.folder() / "status.txt")) << "ended by an ignored SIGHUP";
    ASSERT_EQ(kill(pid, SIGTERM), 0);
    // 143 is 128 + 15, SIGTERM: the signal that was not ignored still ends the program.
    EXPECT_TRUE(TmuxSession::eventually([&] { return file_text(tmux.folder() / "status.txt") == "status 143\n"; }));
    // No key was typed in this run, so the line has no --keys part.
    EXPECT_EQ(file_text(tmux.folder() / "way-back.txt"), "kolmera-term --clock 300.00\n");
}

TEST(TermInTmux, EscIsNotHeldBehindTheKeysGivenAtStart) {
    // 300000 presses are meant to keep the program typing when Esc arrives. It is run without
    // exec, so that the shell outlives it and can record the status.
    TmuxSession tmux(80, 30, program + " --keys 'enter,up*300000' 2>way-back.txt\n"
                             "echo \"status $?\" > status.txt\n"
                             "exec sleep 3600\n");
    ASSERT_TRUE(TmuxSession::eventually([&] { return tmux.pane_format("#{alternate_on}") == "1"; }));
    tmux.send_keys({"Escape"});
    using namespace std::chrono;
    // A deadline of its own, 20 seconds, in place of the one built into eventually.
    const auto give_up = steady_clock::now() + seconds(20);
    while (!std::filesystem::exists(tmux.folder() / "status.txt") && steady_clock::now() < give_up)
        std::this_thread::sleep_for(milliseconds(100));
    ASSERT_TRUE(std::filesystem::exists(tmux.folder() / "status.txt")) << "still typing the keys given at start";
    EXPECT_TRUE(TmuxSession::eventually([&] { return file_text(tmux.folder() / "status.txt") == "status 0\n"; }));
    // The way back of the start keys typed so far: the scenario the screen showed.
    const std::string line = file_text(tmux.folder() / "way-back.txt");
    // The run may be cut off at any point, so four forms are accepted: no keys at all, enter
    // alone, enter,up for a single press, and enter,up*N for more.
    EXPECT_TRUE(std::regex_match(line, std::regex(R"(kolmera-term --clock 300\.00( --keys 'enter(,up(\*[0-9]+)?)?')?\n)")))
        << line;
    // The full count would mean that Esc had waited for the whole list.
    EXPECT_EQ(line.find("up*300000"), std::string::npos) << "the keys given at start all typed first";
}

TEST(TermInTmux, CtrlZHandsTheTerminalBackUntilTheShellLetsItGoOn) {
    // Ctrl-Z needs a shell with job control, hence an interactive bash. It reads no startup files,
    // so a user's settings do not change what the pane shows.
    TmuxSession tmux(80, 30, "PS1='$ ' exec bash --norc --noprofile -i\n");  // job control
    // A string that is not a key name is typed by send-keys character by character, so the command
    // line is entered at the prompt as a user would.
    tmux.send_keys({program, "Enter"});
    expect_rows(tmux, snapshot_rows("", "intro"), false, "the intro page first");
    tmux.send_keys({"x"});
    expect_rows(tmux, panel_of(snapshot_rows("x", "restart")), true, "the replay running");

    tmux.send_keys({"C-z"});
    // The flags are the reverse of the running state: normal screen, cursor shown.
    EXPECT_TRUE(TmuxSession::eventually([&] { return tmux.pane_format("#{alternate_on}#{cursor_flag}") == "01"; }))
        << "stopped: the shell's screen and cursor back";
    tmux.send_keys({"fg", "Enter"});
    EXPECT_TRUE(TmuxSession::eventually([&] { return tmux.pane_format("#{alternate_on}#{cursor_flag}") == "10"; }));
    // The panel must match that of the x alone: neither Ctrl-Z nor fg may count as a key.
    expect_rows(tmux, panel_of(snapshot_rows("x", "restart")), true, "going on: the picture drawn anew");
    tmux.send_keys({"3"});
    expect_rows(tmux, panel_of(snapshot_rows("x,3", "restart")), true, "and the keys still reach it");
}

// The process's state letter in /proc: 'T' while stopped.
char process_state(int pid) {
    // The line reads like `123 (name) T 1 ...`. The name may itself contain blanks and brackets,
    // so the last `) ` is searched for, and the state stands two characters after its start. A
    // process that is gone has no file, which gives '?'.
    const std::string stat = file_text("/proc/" + std::to_string(pid) + "/stat");
    const std::size_t after_name = stat.rfind(") ");
    return after_name == std::string::npos ? '?' : stat[after_name + 2];
}

TEST(TermInTmux, TakesTheTerminalBackWhenItGoesOnAfterAStopFromOutside) {
    // Not the pane's own process, which tmux continues as soon as it stops.
    TmuxSession tmux(80, 30, "sh -c 'echo $$ > pid; exec \"$0\" --clock " + start_clock + "' " + quoted(KOLMERA_TERM) +
                                 "\nexec sleep 3600\n");
    expect_rows(tmux, snapshot_rows("", "intro"), false, "the intro page first");
    tmux.send_keys({"x"});
    expect_rows(tmux, panel_of(snapshot_rows("x", "restart")), true, "the replay running");
    const int pid = std::stoi(file_text(tmux.folder() / "pid"));
    // The pane's device, through which the commands below reach the program's own terminal from
    // outside.
    const std::string tty = quoted(tmux.pane_format("#{pane_tty}"));

    // SIGSTOP, which no handler sees; then, as a shell's job control does, the terminal put
    // back in line mode and a word of the shell's over the panel.
    ASSERT_EQ(kill(pid, SIGSTOP), 0);
    // The stop takes effect some time after kill returns. Without the wait the program could still
    // draw over what is written next.
    ASSERT_TRUE(TmuxSession::eventually([&] { return process_state(pid) == 'T'; }));
    // ESC [H puts the shell's message on the first row, part of the panel, so the panel can match
    // again only if the program redraws it.
    output_of("stty sane < " + tty + "; printf '\\033[H[1]+  Stopped   kolmera-term\\n' > " + tty);
    // The blank before icanon matters: stty shows a setting that is off as -icanon, which contains
    // the same word.
    ASSERT_NE(output_of("stty -a < " + tty).find(" icanon"), std::string::npos) << "line mode, for the test";

    ASSERT_EQ(kill(pid, SIGCONT), 0);
    std::string settings;
    // Polled, since the program takes the terminal back some time after SIGCONT. The blank after
    // -echo keeps longer names such as -echoe or -echok from matching.
    EXPECT_TRUE(TmuxSession::eventually([&] {
        settings = output_of("stty -a < " + tty);
        return settings.find("-icanon") != std::string::npos && settings.find("-echo ") != std::string::npos;
    })) << "not in raw mode again:\n" << settings;
    EXPECT_EQ(tmux.pane_format("#{alternate_on}#{cursor_flag}"), "10") << "on the alternate screen, no cursor";
    expect_rows(tmux, panel_of(snapshot_rows("x", "restart")), true, "the panel drawn anew");
    tmux.send_keys({"3"});
    expect_rows(tmux, panel_of(snapshot_rows("x,3", "restart")), true, "a key acted on at once");
}

TEST(TermInTmux, AWayBackOfAHundredKibibytesArrivesWholeAfterSigterm) {
    std::string keys = "enter";
    while (keys.size() < 100 * 1024) keys += ",right,left";  // each changes the speed
    keys += ",3";  // and the panel shows the last key typed
    // The list travels as `$1`, so the inner script needs no second layer of quoting. The name is
    // qualified because keys is a non-const std::string, for which argument-dependent lookup could
    // pick std::quoted instead.
    TmuxSession tmux(80, 30,
                     "sh -c 'echo $$ > pid; exec \"$0\" --clock " + start_clock + " --keys \"$1\" 2>way-back.txt' " +
                         quoted(KOLMERA_TERM) + " " + kolmera::quoted(keys) + "\n"
                     "echo \"status $?\" > status.txt\n"
                     "exec sleep 3600\n");
    // The signal must not come before the last key has acted, or the line would rightly hold fewer
    // keys.
    expect_rows(tmux, panel_of(snapshot_rows(keys, "restart")), true, "every key typed");
    ASSERT_EQ(kill(std::stoi(file_text(tmux.folder() / "pid")), SIGTERM), 0);
    ASSERT_TRUE(TmuxSession::eventually([&] { return std::filesystem::exists(tmux.folder() / "status.txt"); }));
    EXPECT_TRUE(TmuxSession::eventually([&] { return file_text(tmux.folder() / "status.txt") == "status 143\n"; }));
    const std::string line = file_text(tmux.folder() / "way-back.txt");
    const std::string expected = "kolmera-term --clock 300.00 --keys '" + keys + "'\n";
    // The sizes are compared first, and then only whether the texts are equal, so a failure does
    // not print two lines of 100 KiB.
    EXPECT_EQ(line.size(), expected.size());
    EXPECT_TRUE(line == expected) << "the line differs from the keys typed";
}

TEST(TermInTmux, ATooSmallTerminalAsksForMoreRoomAndGoesOnWhenResized) {
    TmuxSession tmux(60, 20, "exec " + program + "\n");
    std::vector<std::string> message = {TerminalPicture::too_small_message};
    // Filled up to the pane's 20 rows, so the message must stand alone on the first one.
    message.resize(20);
    expect_rows(tmux, message, false, "the request for a larger window");

    tmux.resize(100, 36);  // the picture centred: 10 columns and 3 rows of margin
    std::vector<std::string> centred(3);
    // An empty row gets no margin, because blanks at the end of a row do not appear in the rows
    // read back.
    for (const std::string& row : snapshot_rows("", "intro")) centred.push_back(row.empty() ? row : std::string(10, ' ') + row);
    centred.resize(36);
    expect_rows(tmux, centred, false, "the intro page, centred");
}

TEST(TermInTmux, TheOptionsOpenTheSnapshotsScenarioAndTheLinePrintedLeadsBack) {
    // No exec: the shell has to remain after Esc, and its sleep keeps the pane alive while the
    // line is read.
    TmuxSession tmux(80, 30,
                     quoted(KOLMERA_TERM) + " --clock 61000 --keys 'enter,right*5,3,3,2' 2>way-back.txt\n"
                     "exec sleep 3600\n");
    expect_rows(tmux, panel_of(snapshot_rows_for("--clock 61000 --keys 'enter,right*5,3,3,2' --at restart")), true,
                "the snapshot tool's panel for the same options");
    tmux.send_keys({"Left", "1", "+", "x"});
    // The x typed last is missing here and in the printed line: after the intro it is bound to
    // nothing.
    const auto typed = panel_of(snapshot_rows_for("--clock 61000 --keys 'enter,right*5,3,3,2,left,1,+' --at restart"));
    expect_rows(tmux, typed, true, "the panel after more keys");
    tmux.send_keys({"Escape"});
    std::string line;
    // The redirection creates the file when the program starts, so the wait is for its contents.
    EXPECT_TRUE(TmuxSession::eventually([&] {
        line = file_text(tmux.folder() / "way-back.txt");
        return !line.empty();
    }));
    // The five rights keep their count, 3,3 is folded into 3*2, and the keys typed by hand follow
    // those given at the start.
    ASSERT_EQ(line, "kolmera-term --clock 61000.00 --keys 'enter,right*5,3*2,2,left,1,+'\n");
    // The program's name and the closing newline are cut off. What remains is already quoted for a
    // shell and goes to the snapshot tool as it is, which closes the circle.
    const std::string options = line.substr(std::string("kolmera-term ").size());
    EXPECT_EQ(panel_of(snapshot_rows_for(options.substr(0, options.size() - 1) + " --at restart")), typed)
        << "the line does not lead back to the scenario";
}

TEST(TermInTmux, HelpVersionAndBadOptionsAnswerWithoutTakingTheTerminal) {
    // `$o` is left unquoted so that '--keys blah' becomes two arguments. The status is saved in s
    // at once, because printf and head would replace it, and head keeps just the first line of a
    // longer answer.
    TmuxSession tmux(80, 30,
                     "for o in --version --frobnicate '--keys blah' --help; do out=$(" + quoted(KOLMERA_TERM) +
                         " $o 2>&1); s=$?; printf '%s\\n' \"$out\" | head -n 1; echo \"status $s\"; done\n"
                     "exec sleep 3600\n");
    std::vector<std::string> expected = {"kolmera-term 1.0", "status 0",
                                         "kolmera-term: unknown option '--frobnicate'", "status 2",
                                         "kolmera-term: unknown key name 'blah'", "status 2",
                                         "usage: kolmera-term [--clock SECONDS] [--keys LIST]", "status 0"};
    expected.resize(30);
    expect_rows(tmux, expected, false, "each answer's first line and status");
}

// Writes to /dev/full fail for want of space. In the script 2>&1 stands before the redirection of
// standard output, so that stderr still goes to the terminal and the message can be seen; the
// other way round both would go to the device.
TEST(TermInTmux, HelpAndVersionIntoAFullDeviceFailWithALine) {
    // The answer that could not be printed is not a success.
    TmuxSession tmux(80, 30,
                     "for o in --help --version; do " + quoted(KOLMERA_TERM) +
                         " $o 2>&1 >/dev/full; echo \"status $?\"; done\n"
                         "exec sleep 3600\n");
    std::vector<std::string> expected = {"kolmera-term: cannot write standard output: No space left on device",
                                         "status 1",
                                         "kolmera-term: cannot write standard output: No space left on device",
                                         "status 1"};
    expected.resize(30);
    expect_rows(tmux, expected, false, "one line and status 1 for each");
}

TEST(TermInTmux, AKeyNameThatSetsATitleIsShownEscaped) {
    // The shell sets a title first, so the terminal is seen to take titles at all.
    TmuxSession tmux(80, 30,
                     "printf '\\033]2;before\\007'\n" + quoted(KOLMERA_TERM) +
                         " --keys '\x1b]2;X\a'\necho \"status $?\"\nexec sleep 3600\n");
    // The status line comes after the program's message, so once it is there the first row is
    // final.
    ASSERT_TRUE(TmuxSession::eventually([&] {
        const auto rows = tmux.rows();
        return std::find(rows.begin(), rows.end(), "status 2") != rows.end();
    }));
    // The key name in the script holds real escape and bell bytes. They have to come out as the
    // visible characters \e and \a, and the unchanged title shows that the terminal did not act on
    // them.
    EXPECT_EQ(tmux.rows().at(0), "kolmera-term: unknown key name '\\e]2;X\\a'");
    EXPECT_EQ(tmux.pane_format("#{pane_title}"), "before");
}

// This runs the executable named by KOLMERA_TERM_UNDER_TEST, which is the one given
// --refuse-processor here; the other tests run KOLMERA_TERM.
TEST(TermInTmux, RefusesAProcessorThatFailsTheCheck) {
    TmuxSession tmux(80, 30, quoted(KOLMERA_TERM_UNDER_TEST) + " --refuse-processor\necho \"status $?\"\nexec sleep 3600\n");
    std::vector<std::string> expected = {"No 80386+", "status 1"};
    expected.resize(30);
    expect_rows(tmux, expected, false, "the refusal");
    EXPECT_EQ(tmux.pane_format("#{alternate_on}"), "0");
}

// A terminal or a locale the picture cannot be shown in: one line on stderr, status 1, and
// the terminal as it was.
struct Refusal {
    const char* name;
    const char* environment;  // as env(1) takes it
    const char* message;
};

const Refusal refusals[] = {
    {"DumbTerminal", "TERM=dumb",
     "kolmera-term: the terminal type 'dumb' (TERM) cannot move the cursor; run it in a terminal that can\n"},
    {"UnknownTerminal", "TERM=no-such-terminal",
     "kolmera-term: the terminal type 'no-such-terminal' (TERM) is unknown to terminfo; set TERM to the terminal's type\n"},
    {"LocaleC", "LANG=C",
     "kolmera-term: the locale's character set is not UTF-8 (LANG=C); start it with LANG=C.UTF-8\n"},
};

void PrintTo(const Refusal& refusal, std::ostream* out) { *out << refusal.name; }

class RefusalInTmux : public testing::TestWithParam<Refusal> {};

TEST_P(RefusalInTmux, SaysWhyInOneLineAndLeavesTheTerminalAsItWas) {
    // LC_ALL and LC_CTYPE take precedence over LANG, so they are unset for LANG=C to have an
    // effect. LANG starts as UTF-8 so that the two TERM cases are refused for their terminal and
    // not for the locale.
    TmuxSession tmux(80, 30,
                     "unset LC_ALL LC_CTYPE\nexport LANG=C.UTF-8\n"
                     "printf 'before 1\\n'\n"
                     "stty -a > before.txt\n"
                     "env " + std::string(GetParam().environment) + " " + program + " 2>refusal.txt\n"
                     "echo \"status $?\"\n"
                     "stty -a > after.txt\n"
                     "exec sleep 3600\n");
    std::vector<std::string> expected = {"before 1", "status 1"};
    expected.resize(30);
    // The program's line goes to refusal.txt, so anything it wrote to the terminal itself would
    // show here.
    expect_rows(tmux, expected, false, "nothing but the shell's lines");
    EXPECT_EQ(file_text(tmux.folder() / "refusal.txt"), GetParam().message);
    EXPECT_EQ(tmux.pane_format("#{alternate_on} #{cursor_flag}"), "0 1");
    EXPECT_EQ(tmux.rows_with_attributes().find('\x1b'), std::string::npos) << "no colours";
    ASSERT_TRUE(TmuxSession::eventually([&] { return std::filesystem::exists(tmux.folder() / "after.txt"); }));
    EXPECT_EQ(file_text(tmux.folder() / "after.txt"), file_text(tmux.folder() / "before.txt"));
}

INSTANTIATE_TEST_SUITE_P(Term, RefusalInTmux, testing::ValuesIn(refusals),
                         [](const auto& info) { return std::string(info.param.name); });

// The colour the pane holds for brown (palette index 6), the momentum parallelogram after
// the collision, drawn at every restart.
struct BrownCase {
    const char* name;
    const char* environment;
    std::string sequence;
};

// The colour is packed as 0xRRGGBB, and the shifts bind tighter than the masks: 0xAA5500 gives
// 38;2;170;85;0.
std::string rgb_sequence(std::uint32_t colour) {
    return "\x1b[38;2;" + std::to_string(colour >> 16 & 0xFF) + ";" + std::to_string(colour >> 8 & 0xFF) + ";" +
           std::to_string(colour & 0xFF) + "m";
}

const BrownCase browns[] = {
    {"DirectColourIsThePalettesBrown", "COLORTERM=truecolor", rgb_sequence(palette[6])},
    // tmux's own TERM, tmux-256color: the cube's (175, 95, 0), at 16 + 36 * 3 + 6 * 1.
    {"TmuxsOwn256ColoursTheNearestEntry", "", "\x1b[38;5;130m"},
};

void PrintTo(const BrownCase& brown, std::ostream* out) { *out << brown.name; }

class BrownInTmux : public testing::TestWithParam<BrownCase> {};

TEST_P(BrownInTmux, IsNotTheTerminalsYellow) {
    TmuxSession tmux(80, 30, "exec env " + std::string(GetParam().environment) + " " + program + "\n");
    expect_rows(tmux, snapshot_rows("", "intro"), false, "the intro page first");
    tmux.send_keys({"x"});
    expect_rows(tmux, panel_of(snapshot_rows("x", "restart")), true, "the replay running");
    std::string shown;
    // Waits for the picture as well, since the panel can be complete before the parallelogram is
    // drawn.
    EXPECT_TRUE(TmuxSession::eventually([&] {
        shown = tmux.rows_with_attributes();
        return shown.find(GetParam().sequence) != std::string::npos;
    })) << shown;
    // 33 selects the terminal's own yellow, whose shade is up to its colour scheme.
    EXPECT_EQ(shown.find("\x1b[33m"), std::string::npos) << "no brown as the terminal's yellow";
}

INSTANTIATE_TEST_SUITE_P(Term, BrownInTmux, testing::ValuesIn(browns),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TermInTmux, OnTheLinuxConsoleGraphicsAreShadesOnTheScreenItself) {
    // TERM is set for the program alone, which makes it draw for the Linux console although tmux
    // is underneath.
    TmuxSession tmux(80, 30, "TERM=linux " + program + " 2>way-back.txt\necho \"status $?\"\nexec sleep 3600\n");
    expect_rows(tmux, snapshot_rows("", "intro"), false, "the intro page first");
    tmux.send_keys({"x"});
    expect_rows(tmux, panel_of(snapshot_rows("x", "restart")), true, "the replay running");
    EXPECT_EQ(tmux.pane_format("#{alternate_on}"), "0") << "the Linux console has no alternate screen";
    std::string text;
    EXPECT_TRUE(TmuxSession::eventually([&] {
        text = tmux.text();
        return text.find("\xe2\x96\x91") != std::string::npos;  // a light shade: a one-pixel line
    })) << text;
    // In UTF-8 the lead byte E2 covers U+2000 to U+2FFF, braille included. A second byte of 96
    // narrows it to U+2580 to U+25BF, where the blocks and shades are; braille has A0 to A3 there.
    for (std::size_t i = 0; i < text.size(); ++i)
        if (static_cast<unsigned char>(text[i]) == 0xE2) {
            EXPECT_TRUE(graphics_character(text, i) && static_cast<unsigned char>(text[i + 1]) == 0x96)
                << "only shades and full blocks, at byte " << i;
        }
    tmux.send_keys({"Escape"});
    // With no alternate screen there is nothing to bring back, so the program has to clear what it
    // drew, and the status lands on the first row.
    std::vector<std::string> expected = {"status 0"};
    expected.resize(30);
    expect_rows(tmux, expected, false, "the screen cleared at the end");
}

// Here a horizontal line of the picture runs along row 15 at the departure, and in two cells
// its pixels are exactly the font's "_".
TEST(TermInTmux, ALineThatLooksLikeAGlyphStaysGraphics) {
    TmuxSession tmux(80, 30, "exec " + quoted(KOLMERA_TERM) + " --clock 43200 --keys enter\n");
    expect_rows(tmux, panel_of(snapshot_rows_for("--clock 43200 --keys enter --at restart")), true, "the replay running");
    // Fifty looks a tenth of a second apart follow the moving picture for about five seconds, so
    // the departure has a chance to be seen. The whole text is searched, panel included.
    for (int look = 0; look < 50; ++look) {
        const std::string text = tmux.text();
        ASSERT_EQ(text.find('_'), std::string::npos) << text;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
}

// Out of memory (ulimit -v) while the program reads its keys: one line and status 1, from
// the least it starts with (it answers --version) up to enough to read them, when it runs
// until it is stopped.
TEST(TermInTmux, OutOfMemoryEndsWithOneLineAndStatusOne) {
    // Hides the outer constant of the same name: here the command has no --clock.
    const std::string program = quoted(KOLMERA_TERM);
    // The limits are set in subshells, so they do not lower the loop's own. From 8192 kB in steps
    // of 512 kB, a size too small for --version is skipped; the others are tried with the long key
    // list until a status other than 1 ends the loop. timeout gives 124 when it had to stop the
    // program, and --foreground leaves the program able to use the terminal.
    TmuxSession tmux(80, 30,
                     "k=8192\n"
                     "while [ $k -le 131072 ]; do\n"
                     "  if (ulimit -v $k; exec " + program + " --version) >/dev/null 2>&1; then\n"
                     "    (ulimit -v $k; exec timeout --foreground 5 " + program +
                         " --keys 'enter,right*999999' 2>err.$k)\n"
                     "    s=$?; echo \"$k $s\" >> statuses\n"
                     "    [ $s -eq 1 ] || break\n"
                     "  fi\n"
                     "  k=$((k + 512))\n"
                     "done\n"
                     "echo done > finished\n"
                     "exec sleep 3600\n");
    ASSERT_TRUE(TmuxSession::eventually([&] { return std::filesystem::exists(tmux.folder() / "finished"); }));
    std::istringstream statuses(file_text(tmux.folder() / "statuses"));
    int ran_out = 0;
    std::string kilobytes;
    int status = 0;
    // Each line is a limit and its status. Leaving the loop at the first status other than 1 keeps
    // that status for the last check; if memory ran out at every size, it stays 1 and that check
    // fails.
    while (statuses >> kilobytes >> status) {
        SCOPED_TRACE(kilobytes + " kB");
        if (status != 1) break;
        EXPECT_EQ(file_text(tmux.folder() / ("err." + kilobytes)), "kolmera-term: out of memory\n");
        ++ran_out;
    }
    // Without at least one size that ran out, the loop would have checked nothing.
    EXPECT_GT(ran_out, 0);
    EXPECT_EQ(status, 124) << "with enough memory it runs until it is stopped";
}

}  // namespace
}  // namespace kolmera
