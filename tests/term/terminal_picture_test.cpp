/*
 * Checks the exact bytes that take a terminal from the picture it last showed to the present one.
 * A test changes the Screen, calls update() and compares the string returned. The picture
 * remembers the cells sent, the cursor's place and the colour set, so the expected bytes depend on
 * the updates before. The first update draws everything, which is why many tests make one and drop
 * its result before the change they look at.
 */
#include "platform/term/terminal_picture.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/screen/font.h"
#include "platform/screen/screen.h"

namespace kolmera {
namespace {

struct PictureTest : testing::Test {
    std::unique_ptr<Screen> screen = std::make_unique<Screen>();
    std::unique_ptr<TerminalPicture> picture = std::make_unique<TerminalPicture>();
    void print_at(int row, int column, const char* text, int colour) {
        screen->set_text_colour(colour);
        screen->move_cursor(row, column);
        screen->print(text);
    }
};

TEST_F(PictureTest, TheFirstUpdateDrawsEverythingAndTheNextOnlyWhatChanged) {
    const std::string first = picture->update(*screen);
    EXPECT_EQ(first.rfind("\x1b[0m\x1b[2J\x1b[40m\x1b[H", 0), 0u) << "cleared, then the picture on black";
    const std::size_t row_starts =
        std::string("\x1b[H").size() + 8 * std::string("\x1b[2H").size() + 21 * std::string("\x1b[10H").size();
    // The 13 bytes reset, clear and set the background. Row starts take 3 + 8 x 4 + 21 x 5 = 140,
    // since row 1 needs no number and rows 10 to 30 need two digits. Blanks need no colour, so the
    // total is 2553.
    EXPECT_EQ(first.size(), 13 + row_starts + 80 * 30) << "every cell once";
    EXPECT_EQ(picture->update(*screen), "") << "nothing changed, nothing sent";

    print_at(5, 10, "Hi", 14);  // yellow: the terminal's bright yellow
    EXPECT_EQ(picture->update(*screen), "\x1b[5;10H\x1b[93mHi");
    print_at(5, 10, "H", 3);  // the same glyph in cyan: only its colour changes
    EXPECT_EQ(picture->update(*screen), "\b\b\x1b[36mH") << "two cells back";
}

TEST_F(PictureTest, CellsFurtherAlongARowAreReachedByMovingForwardOrByPrintingThoseBetweenAgain) {
    picture->update(*screen);
    print_at(7, 1, "a", 15);
    print_at(7, 5, "b", 15);
    print_at(7, 6, "c", 15);
    print_at(7, 15, "d", 15);
    print_at(9, 80, "e", 15);
    // From column 2 to 5, three blanks are shorter than the four bytes of a forward move; from
    // column 7 to 15, eight blanks would be longer.
    EXPECT_EQ(picture->update(*screen), "\x1b[7H\x1b[97ma   bc\x1b[8Cd\x1b[9;80He");
    print_at(7, 1, "A", 15);
    print_at(7, 4, "B", 15);
    print_at(7, 7, "C", 14);
    print_at(7, 9, "D", 14);
    // The b and c in columns 5 and 6 have not changed, but they are in the white already set, so
    // printing them again takes two bytes where a move takes four.
    EXPECT_EQ(picture->update(*screen), "\x1b[7HA  Bbc\x1b[93mC D") << "blanks and cells in the colour set";
}

TEST_F(PictureTest, TheCursorTakesTheShortestWayToTheNextCell) {
    struct Case {
        const char* way;
        int from_row, from_column, to_row, to_column;
        const char* expected;
    };
    // Printing a letter leaves the cursor one column further, so from column 10 the way starts at
    // 11: 9 forward to 20, or 2 back to 9. Both letters have colour 15, so no colour sequence
    // comes between the way and the b.
    const Case cases[] = {
        {"forward", 5, 10, 5, 20, "\x1b[9C"},
        {"back a few", 5, 10, 5, 9, "\b\b"},
        {"back further", 5, 30, 5, 10, "\x1b[21D"},
        {"up", 5, 10, 4, 11, "\x1b[A"},
        {"down and back", 5, 10, 8, 10, "\x1b[3B\b"},
        {"far away", 2, 70, 28, 3, "\x1b[28;3H"},
        {"from the last column, where terminals differ", 5, 80, 5, 79, "\x1b[5;79H"},
    };
    for (const Case& c : cases) {
        screen = std::make_unique<Screen>();
        picture = std::make_unique<TerminalPicture>();
        picture->update(*screen);
        print_at(c.from_row, c.from_column, "a", 15);
        picture->update(*screen);
        print_at(c.to_row, c.to_column, "b", 15);
        EXPECT_EQ(picture->update(*screen), std::string(c.expected) + "b") << c.way;
    }
}

TEST_F(PictureTest, TheChangedCellsGoColourByColourTheColourSetFirst) {
    picture->update(*screen);
    print_at(3, 1, "a", 14);
    print_at(3, 2, "b", 10);
    print_at(3, 3, "c", 14);
    EXPECT_EQ(picture->update(*screen), "\x1b[3H\x1b[93ma c\b\b\x1b[92mb")
        << "yellow first, the green cell between printed as it was";
    print_at(3, 1, "d", 14);
    print_at(3, 2, "e", 10);
    print_at(3, 3, " ", 0);
    // The cursor stands at column 3 after the b. One step back prints the e and then the blank,
    // which shows no colour and so fits any; from column 4, three steps back reach column 1 for
    // the yellow d.
    EXPECT_EQ(picture->update(*screen), "\be \b\b\b\x1b[93md") << "the green still set, and the blank with it";
}

TEST_F(PictureTest, GraphicsCellsArriveAsBraillePatterns) {
    picture->update(*screen);
    screen->framebuffer().set(8 * 9, 16 * 4, 5);  // the top left pixel of row 5, column 10
    EXPECT_EQ(picture->update(*screen), "\x1b[5;10H\x1b[35m\xe2\xa0\x81");
    screen->framebuffer().set(8 * 9, 16 * 4, 0);  // erased: a blank again
    EXPECT_EQ(picture->update(*screen), "\b ");
}

TEST_F(PictureTest, ALargerTerminalHasThePictureInItsMiddle) {
    picture->resize(100, 36);
    picture->update(*screen);
    print_at(1, 1, "x", 7);
    // The margins are (100 - 80) / 2 = 10 columns and (36 - 30) / 2 = 3 rows, so the picture's
    // first cell lands on row 4, column 11.
    EXPECT_EQ(picture->update(*screen), "\x1b[4;11H\x1b[37mx");
}

TEST_F(PictureTest, ASmallerTerminalAsksOnceForALargerWindowThenDrawsAllWhenResized) {
    picture->resize(20, 10);
    EXPECT_TRUE(picture->too_small());
    // The message is cut to the 20 columns there are, as a longer one would not fit the row.
    EXPECT_EQ(picture->update(*screen), "\x1b[0m\x1b[2J\x1b[HVenster te klein: mi");
    print_at(1, 1, "x", 7);
    EXPECT_EQ(picture->update(*screen), "");
    picture->resize(80, 30);
    const std::string all = picture->update(*screen);
    EXPECT_EQ(all.rfind("\x1b[0m\x1b[2J\x1b[40m\x1b[H\x1b[37mx", 0), 0u);
}

TEST_F(PictureTest, ATerminalTakenAgainIsDrawnAnew) {
    print_at(30, 80, "z", 10);
    picture->update(*screen);
    picture->resize(80, 30);  // as after a hand-back: the same size, its contents unknown
    const std::string all = picture->update(*screen);
    EXPECT_EQ(all.rfind("\x1b[0m\x1b[2J", 0), 0u);
    EXPECT_EQ(all.substr(all.size() - 6), "\x1b[92mz");
}

TEST_F(PictureTest, WithDirectColourThePalettesOwnColoursOnItsBlack) {
    picture = std::make_unique<TerminalPicture>(TerminalCapabilities{true, ColourDepth::direct});
    print_at(1, 1, "b", 6);  // brown, 0xAA5500
    EXPECT_EQ(picture->update(*screen).rfind("\x1b[0m\x1b[2J\x1b[48;2;0;0;0m\x1b[H\x1b[38;2;170;85;0mb", 0), 0u);
}

TEST_F(PictureTest, OnTheLinuxConsoleGraphicsAreShades) {
    picture = std::make_unique<TerminalPicture>(TerminalCapabilities{false, ColourDepth::sixteen, GraphicsCharacters::shades});
    picture->update(*screen);
    screen->framebuffer().set(8 * 9, 16 * 4, 5);
    EXPECT_EQ(picture->update(*screen), "\x1b[5;10H\x1b[35m\u2591");
}

TEST_F(PictureTest, PrintingOverPixelsThatDoNotChangeStillShowsTheText) {
    const Glyph& underscore = glyph_for('_');
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 8; ++x)
            if (underscore[y] & (0x80 >> x)) screen->framebuffer().set(8 * 4 + x, 16 * 2 + y, 7);
    const std::string drawn = picture->update(*screen);
    EXPECT_EQ(drawn.find('_'), std::string::npos) << "a line that looks like '_' is graphics";
    // The framebuffer's pixels stay the same and only the printed character is new, so comparing
    // pixels alone would miss this change.
    print_at(3, 5, "_", 7);
    EXPECT_EQ(picture->update(*screen), "\x1b[3;5H_") << "in the grey the graphics set";
}

}  // namespace
}  // namespace kolmera
