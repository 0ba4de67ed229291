// The snapshot tool as a teacher or a test calls it: its options, its outputs, its errors.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "snapshot_command.h"

namespace kolmera {
namespace {

using test::lines_of;
using test::Result;
using test::snapshot;
using test::state_value;

// Each line of --state is a name, a space and a value. The names are compared by position, so a
// variable added, dropped or moved fails here.
TEST(Snapshot, StatePrintsEveryVariableInOrderThenFramesAndEnded) {
    const Result r = snapshot("--clock 43200 --state");
    ASSERT_EQ(r.status, 0) << r.err;
    const char* names[] = {"vx1", "vy1", "m1", "phi2", "v2", "vx2", "vy2", "m2", "e", "v2level",
                           "m2level", "dt", "px", "py", "ux1", "uy1", "ux2", "uy2", "p", "R",
                           "r", "pi", "t", "x1", "y1", "x2", "y2", "frames", "ended"};
    const auto lines = lines_of(r.out);
    // The loop indexes names by line number, so the counts must agree first: one line too many
    // would read past the array.
    ASSERT_EQ(lines.size(), std::size(names));
    for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i].substr(0, lines[i].find(' ')), names[i]);
    // The nearest float to pi in nine significant digits, enough to tell any two floats apart; a
    // double would print 3.14159265.
    EXPECT_EQ(state_value(r.out, "pi"), "3.14159274");
    EXPECT_EQ(state_value(r.out, "frames"), "5001");
    EXPECT_EQ(state_value(r.out, "ended"), "0");
}

TEST(Snapshot, TheSameClockGivesTheSameScenarioAndTheSecondBuildAnother) {
    const std::string a = snapshot("--clock 1234.56 --state").out;
    EXPECT_EQ(a, snapshot("--clock 1234.56 --state").out);
    EXPECT_EQ(a, snapshot("--clock 1234.561 --state").out) << "taken to hundredths";
    // One hundredth on is the next reading that counts as different, and phi2 alone is enough to
    // show that another scenario came out.
    EXPECT_NE(state_value(a, "phi2"), state_value(snapshot("--clock 1234.57 --state").out, "phi2"));
    EXPECT_NE(state_value(a, "phi2"),
              state_value(snapshot("--clock 1234.56 --second-build --state").out, "phi2"));
}

TEST(Snapshot, TextIsTheDefaultAndFollowsTheState) {
    const Result plain = snapshot("--clock 100 --at intro");
    const auto rows = lines_of(plain.out);
    ASSERT_EQ(rows.size(), 30u);
    // A row keeps its trailing blanks, so a column can be read by its offset: 29 below is the
    // thirtieth column of the sixth row.
    for (const auto& row : rows) EXPECT_EQ(row.size(), 80u);
    EXPECT_EQ(rows[5].substr(29, 7), "Kolmera");
    const Result both = snapshot("--clock 100 --at intro --text --state");
    // rfind with position 0 matches only at the very start, so the state comes first even though
    // --text stands before --state in the command.
    EXPECT_EQ(both.out.rfind("vx1 ", 0), 0u);
    EXPECT_NE(both.out.find("ended 0\n" + rows[0]), std::string::npos);
}

// At the departure of this scenario a horizontal line of the picture runs along row 15, and
// in two of its cells its pixels are exactly the font's "_": they are still graphics.
TEST(Snapshot, TextReadsAsTextOnlyWhatWasPrinted) {
    const auto rows = lines_of(snapshot("--second-build --clock 43200 --keys enter --at departure --text").out);
    ASSERT_EQ(rows.size(), 30u);
    // Row 15 counted from one is index 14. Its columns 40 to 58 hold picture pixels, and each such
    // cell is given as a question mark, even where the pixels match a character of the font.
    EXPECT_EQ(rows[14].substr(39, 19), std::string(19, '?'));
    for (const auto& row : rows) EXPECT_EQ(row.find('_'), std::string::npos) << row;
}

TEST(Snapshot, KeysStopsAndEsc) {
    EXPECT_EQ(state_value(snapshot("--clock 100 --keys 3*2,2 --at restart --state").out, "m2level"),
              "1.04999995");  // the first 3 ends the intro
    // Frame 7 lies six steps of about 0.0002 after the start. The expected text carries the
    // rounding of repeated float additions, so computing t in another way may change its last
    // digits without the picture being wrong.
    EXPECT_EQ(state_value(snapshot("--clock 100 --keys enter,comma,x --at 7 --state").out, "t"),
              "0.00119999994");  // six steps added up
    // The key before Esc has taken effect, as v2level shows, and the state is still printed with
    // status 0 after the program has ended.
    const Result ended = snapshot("--clock 100 --keys enter,right,esc,3 --state");
    EXPECT_EQ(ended.status, 0);
    EXPECT_EQ(state_value(ended.out, "ended"), "1");
    EXPECT_EQ(state_value(ended.out, "v2level"), "1.04999995");
    EXPECT_EQ(state_value(snapshot("--clock 100 --keys space --at departure --state").out, "frames"),
              "5001");
    // Frame 0 is the restart picture, a stop like the others.
    const Result frame_0 = snapshot("--clock 100 --keys enter,3 --at 0 --state --text");
    // Two refused commands would both print nothing and compare equal, so the status is checked
    // before the outputs.
    EXPECT_EQ(frame_0.status, 0) << frame_0.err;
    EXPECT_EQ(frame_0.out, snapshot("--clock 100 --keys enter,3 --at restart --state --text").out);
}

TEST(Snapshot, F11AndF12ReachOnlyTheSecondBuild) {
    // In the first build they are no key at all: the intro is ended by Enter, as with no keys.
    EXPECT_EQ(snapshot("--clock 100 --keys f11,f12 --at 3 --state").out,
              snapshot("--clock 100 --at 3 --state").out);
    // In the second build F11 ends the intro and F12 is a key bound to nothing.
    const Result second = snapshot("--clock 100 --second-build --keys f11,f12 --at restart --state");
    // F12 is a known key name even with nothing bound to it, so it is accepted, whereas f13 is
    // refused as bad input.
    EXPECT_EQ(second.status, 0);
    EXPECT_EQ(state_value(second.out, "t"), "0") << "resumed in the first frame";
}

TEST(Snapshot, PngIsAPalettePicture) {
    // The process id keeps test processes that run at the same time from writing to one file.
    const std::string file = testing::TempDir() + "snapshot_" + std::to_string(getpid()) + ".png";
    ASSERT_EQ(snapshot("--clock 100 --png " + file).status, 0);
    FILE* f = fopen(file.c_str(), "rb");
    ASSERT_NE(f, nullptr);
    // 26 bytes reach just past the colour type: 8 of signature, 8 of chunk length and type, 4 each
    // of width and height, then bit depth and colour type.
    unsigned char header[26];
    ASSERT_EQ(fread(header, 1, sizeof header, f), sizeof header);
    fclose(f);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(header) + 1, 3), "PNG");
    // PNG stores its numbers with the highest byte first: 640 is 0, 0, 2, 128, and 2 * 256 + 128
    // gives it back.
    EXPECT_EQ(header[16] << 24 | header[17] << 16 | header[18] << 8 | header[19], 640);
    EXPECT_EQ(header[20] << 24 | header[21] << 16 | header[22] << 8 | header[23], 480);
    EXPECT_EQ(header[25], 3) << "palette colour type";
}

TEST(Snapshot, BadInputExitsTwoNamingIt) {
    const struct {
        const char* args;
        // The text the first error line must contain: the offending value, the option itself where
        // its value is absent, or a pair of quotes where a comma leaves an empty key name.
        const char* named;
    } cases[] = {
        {"--clock 86400", "86400"}, {"--clock -1", "-1"},       {"--clock abc", "abc"},
        {"--clock", "--clock"},     {"--keys left,blah", "blah"}, {"--keys 3*0", "3*0"},
        {"--keys ,", "''"},         {"--at sometime", "sometime"}, {"--at -1", "-1"},
        {"--frobnicate", "--frobnicate"}, {"--keys f13", "f13"},  {"--clock nan", "nan"},
    };
    for (const auto& c : cases) {
        const Result r = snapshot(c.args);
        EXPECT_EQ(r.status, 2) << c.args;
        const auto lines = lines_of(r.err);
        ASSERT_FALSE(lines.empty()) << c.args;
        EXPECT_NE(lines[0].find(c.named), std::string::npos) << lines[0];
        EXPECT_NE(r.err.find("usage: kolmera-snapshot"), std::string::npos);
        // Nothing may reach standard output on bad input, so a caller that reads it never takes an
        // error for a result.
        EXPECT_TRUE(r.out.empty());
    }
}

TEST(Snapshot, EchoesControlCharactersAsEscapes) {
    // Given in single quotes: the shell passes the bytes as they are.
    const struct {
        // A hexadecimal escape in a literal takes in every hex digit that follows it, so the
        // character after one must not be a digit or a letter from a to f; here it is a bracket or
        // a dot.
        const char* args;
        // 2 for arguments that are refused, 1 for good arguments whose file cannot be written.
        int status;
        const char* shown;  // in the first line
    } cases[] = {
        {"--keys '\x1b]0;X\a'", 2, "kolmera-snapshot: unknown key name '\\e]0;X\\a'"},
        {"--at '\x1b[2J'", 2, "kolmera-snapshot: bad stop '\\e[2J': give intro, restart, collision, departure or a frame count"},
        {"'--\x1b[31m'", 2, "kolmera-snapshot: unknown option '--\\e[31m'"},
        {"--clock 100 --png '/nonexistent-folder/\x1b]0;X\a.png'", 1, "'/nonexistent-folder/\\e]0;X\\a.png"},
        {"--clock 100 --gif '/nonexistent-folder/\r\n.gif'", 1, "'/nonexistent-folder/\\r\\n.gif"},
        {"--clock 100 --keys enter --sheet '/nonexistent-folder/\x9b.pdf'", 1, "'/nonexistent-folder/\\x9b.pdf"},
        {"--clock 100 --png '/nonexistent-folder/\u202Egnp.exe'", 1, "'/nonexistent-folder/\\u{202e}gnp.exe"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        const Result r = snapshot(c.args);
        EXPECT_EQ(r.status, c.status);
        const auto lines = lines_of(r.err);
        ASSERT_FALSE(lines.empty());
        EXPECT_NE(lines[0].find(c.shown), std::string::npos) << lines[0];
        // The newline is left out of this set because the message's own lines end in it; the one
        // in the file name is covered by the escaped text expected above.
        EXPECT_EQ(r.err.find_first_of("\x1b\a\r\x9b"), std::string::npos) << "a control byte reached the terminal";
        // This character is several bytes in UTF-8, so it is searched for as a whole and not byte
        // by byte.
        EXPECT_EQ(r.err.find("\u202E"), std::string::npos) << "a reversal reached the terminal";
    }
}

// --at N goes as far as ten passes at the slowest playback: as many frames as the program's
// own count of a phase at that playback gives, and no further.
TEST(Snapshot, AStopGoesAsFarAsTenPassesAtTheSlowestPlayback) {
    const std::string slowest = "--clock 100 --keys enter,-*3,-";
    // The limit below holds only if these presses really reach the slowest playback, so dt is
    // checked before anything is derived from it.
    ASSERT_EQ(state_value(snapshot(slowest + " --at restart --state").out, "dt"), "4.99999915e-05");
    const long phase = std::stol(state_value(snapshot(slowest + " --at departure --state").out, "frames"));
    // A pass has two phases, one up to the collision and one to the departure. A phase of 20001
    // frames, for instance, would allow 400020.
    const long most = 10 * 2 * phase;
    const Result furthest = snapshot(slowest + " --at " + std::to_string(most) + " --state");
    EXPECT_EQ(furthest.status, 0) << furthest.err;
    // The limit is a whole number of phases, so the run stops at the end of one, and frames counts
    // that phase alone, not the whole run.
    EXPECT_EQ(state_value(furthest.out, "frames"), std::to_string(phase));
    for (const std::string& past : {std::to_string(most + 1), std::string("999999999")}) {
        const Result r = snapshot(slowest + " --at " + past);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(lines_of(r.err).at(0), "kolmera-snapshot: bad stop '" + past + "': give at most " + std::to_string(most) +
                                             " frames, ten passes at the slowest playback");
    }
}

TEST(Snapshot, AFileThatCannotBeWrittenExitsOne) {
    const Result r = snapshot("--clock 100 --png /nonexistent-folder/x.png");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("/nonexistent-folder/x.png"), std::string::npos);
}

}  // namespace
}  // namespace kolmera
