// The intro screen takes exactly one key, at the end of a half second of the clock.
#include <gtest/gtest.h>

#include "headless_run.h"
#include "platform/screen/cell_reading.h"

namespace kolmera {
namespace {

using test::Driver;

// The tests compare fractions such as 0.5, so clock_ticks_per_second has to be floating-point: an
// integer division would drop the fraction before the conversion to double.
double seconds_of(long ticks) { return ticks / clock_ticks_per_second; }

// The key is queued before the first step, so the lower bound shows that it is not taken early and
// the upper bound that no second half second is waited for.
TEST(IntroScreen, NeverEndsBeforeHalfASecondEvenWithAKeyWaiting) {
    Driver d;
    d.machine().keys.push(Key('a'));
    ASSERT_TRUE(d.run_until(Pause::restarted));
    EXPECT_GE(seconds_of(d.ticks()), 0.5);
    EXPECT_LT(seconds_of(d.ticks()), 0.6);
}

TEST(IntroScreen, TakesExactlyOneKeyAndLeavesTheRest) {
    Driver d;
    for (Key k : {keys::left, Key('3'), Key('3')}) d.machine().keys.push(k);  // an arrow ends it too
    ASSERT_TRUE(d.run_until(Pause::restarted));
    EXPECT_EQ(d.machine().keys.size(), 2);
    EXPECT_EQ(d.machine().scenario.v2level, 1.0f) << "the intro's key is used up";
}

// The wait goes in whole half seconds: a key typed during the second one is taken when that one
// ends, so the total lies between 1.0 and 1.1 s.
TEST(IntroScreen, AKeyTypedDuringTheWaitIsTakenAtTheEndOfTheHalfSecond) {
    Driver d;
    for (int i = 0; i < 12; ++i) d.step();  // past the first half second, into the second
    const long typed_at = d.ticks();
    d.machine().keys.push(Key('z'));
    ASSERT_TRUE(d.run_until(Pause::restarted));
    EXPECT_GT(d.ticks(), typed_at);
    EXPECT_LE(seconds_of(d.ticks()), 1.1);
    EXPECT_GE(seconds_of(d.ticks()), 1.0);
}

TEST(IntroScreen, EndsAfterHalfASecondAlsoAcrossMidnight) {
    // The time of day wraps at 86400 s, so these starts leave about 0.3, 0.1 and 0.01 s before it,
    // and the half second has to be measured across the wrap. 86399.99f is stored as
    // 86399.9921875, the last float below 86400.
    for (float start : {86399.7f, 86399.9f, 86399.99f}) {
        Driver d(start);
        d.machine().keys.push(Key('a'));
        EXPECT_TRUE(d.run_until(Pause::restarted, 100)) << start;
        EXPECT_LT(seconds_of(d.ticks()), 0.6) << start;
    }
}

TEST(IntroScreen, PromptAlternatesLightCyanAndMagentaInPlace) {
    Driver d;
    // Rows and columns count from 1, so column 28 is the '-' after 27 spaces. Each call reads the
    // framebuffer afresh and so follows the steps.
    auto prompt_cell = [&] { return read_cell(d.machine().screen.framebuffer(), 27, 28); };
    d.step();
    EXPECT_EQ(prompt_cell().character, '-');
    EXPECT_EQ(prompt_cell().colour, 11);
    while (prompt_cell().colour == 11) d.step();
    EXPECT_EQ(prompt_cell().colour, 5);
    EXPECT_GE(seconds_of(d.ticks()), 0.5);
    while (prompt_cell().colour == 5) d.step();
    EXPECT_EQ(prompt_cell().colour, 11);
}

TEST(IntroScreen, EscEndsTheProgram) {
    Driver d;
    d.machine().keys.push(keys::esc);
    EXPECT_FALSE(d.run_until(Pause::restarted, 100));
    // A false from run_until says only that the restart pause was not reached; ended() shows that
    // the program finished.
    EXPECT_TRUE(d.program().ended());
}

TEST(IntroScreen, PageTextStandsWhereItShould) {
    Driver d;
    d.step();
    const struct {
        int row;
        const char* text;
    } rows[] = {
        {6, "                             Kolmera"},
        {8, "   Twee botsende deeltjes."},
        {9, "   Snelheid en massa van tweede deeltje regelbaar (beginwaarden random)."},
        {10, "   Van volledig elastische kolmera tot volledige adsorptie."},
        {11, "   De parallellogrammen tonen de impulsen en het behoud van totale impuls."},
        {13, "   CONTROLS :"},
        {15, "           SPATIE = deze Intro"},
        {16, "   Pijltjes LT,RT = grootte snelheid deeltje 2"},
        {17, "   Pijltjes UP,DN = richting snelheid deeltje 2"},
        {18, "              1,3 = massa deeltje 2"},
        {19, "              2,5 = elasticiteit van de kolmera"},
        {20, "              +,- = afspeelsnelheid"},
        {21, "              ESC = End"},
        {27, "                           -> Druk een toets..."},
    };
    for (const auto& r : rows) {
        std::string expected = r.text;
        // Padding to 80 columns makes the comparison cover the blank rest of the row, so stray
        // characters right of the text fail too.
        expected.resize(80, ' ');
        EXPECT_EQ(test::screen_row(d.machine(), r.row), expected) << "row " << r.row;
    }
    // Nothing is drawn over the intro: the text the screen keeps is what its pixels show.
    for (int row = 1; row <= 30; ++row)
        EXPECT_EQ(test::printed_row(d.machine(), row), test::screen_row(d.machine(), row)) << "row " << row;
    for (int row : {1, 2, 3, 4, 5, 7, 12, 14, 22, 23, 25, 26, 28, 29, 30})
        EXPECT_EQ(test::screen_row(d.machine(), row), std::string(80, ' ')) << "row " << row;
    // Row 24 is checked only for where its text starts: index 26 of the string is column 27 of the
    // screen, whose colour is read below.
    const std::string credits = test::screen_row(d.machine(), 24);
    EXPECT_EQ(credits.substr(0, 26), std::string(26, ' '));
    EXPECT_NE(credits[26], ' ');
    EXPECT_EQ(read_cell(d.machine().screen.framebuffer(), 24, 27).colour, 14);
    EXPECT_EQ(read_cell(d.machine().screen.framebuffer(), 6, 30).colour, 11);
    EXPECT_EQ(read_cell(d.machine().screen.framebuffer(), 8, 4).colour, 3);
    EXPECT_EQ(read_cell(d.machine().screen.framebuffer(), 13, 4).colour, 10);
}

}  // namespace
}  // namespace kolmera
