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
    EXPECT_EQ(first.rfind("\x1b[0m\x1b[2J\x1b[40m\x1b[1;1H", 0), 0u) << "cleared, then the picture on black";
    const std::size_t row_starts = 9 * std::string("\x1b[1;1H").size() + 21 * std::string("\x1b[10;1H").size();
    EXPECT_EQ(first.size(), 13 + row_starts + 80 * 30) << "every cell once";
    EXPECT_EQ(picture->update(*screen), "") << "nothing changed, nothing sent";

    print_at(5, 10, "Hi", 14);  // yellow: the terminal's bright yellow
    EXPECT_EQ(picture->update(*screen), "\x1b[5;10H\x1b[93mHi");
    print_at(5, 10, "H", 3);  // the same glyph in cyan: only its colour changes
    EXPECT_EQ(picture->update(*screen), "\x1b[5;10H\x1b[36mH");
}

TEST_F(PictureTest, CellsFurtherAlongARowAreReachedByMovingForward) {
    picture->update(*screen);
    print_at(7, 1, "a", 15);
    print_at(7, 5, "b", 15);
    print_at(7, 6, "c", 15);
    print_at(9, 80, "d", 15);
    EXPECT_EQ(picture->update(*screen), "\x1b[7;1H\x1b[97ma\x1b[3Cbc\x1b[9;80Hd");
}

TEST_F(PictureTest, GraphicsCellsArriveAsBraillePatterns) {
    picture->update(*screen);
    screen->framebuffer().set(8 * 9, 16 * 4, 5);  // the top left pixel of row 5, column 10
    EXPECT_EQ(picture->update(*screen), "\x1b[5;10H\x1b[35m\xe2\xa0\x81");
    screen->framebuffer().set(8 * 9, 16 * 4, 0);  // erased: a blank again
    EXPECT_EQ(picture->update(*screen), "\x1b[5;10H ");
}

TEST_F(PictureTest, ALargerTerminalHasThePictureInItsMiddle) {
    picture->resize(100, 36);
    picture->update(*screen);
    print_at(1, 1, "x", 7);
    EXPECT_EQ(picture->update(*screen), "\x1b[4;11H\x1b[37mx");
}

TEST_F(PictureTest, ASmallerTerminalAsksOnceForALargerWindowThenDrawsAllWhenResized) {
    picture->resize(20, 10);
    EXPECT_TRUE(picture->too_small());
    EXPECT_EQ(picture->update(*screen), "\x1b[0m\x1b[2J\x1b[HVenster te klein: mi");
    print_at(1, 1, "x", 7);
    EXPECT_EQ(picture->update(*screen), "");
    picture->resize(80, 30);
    const std::string all = picture->update(*screen);
    EXPECT_EQ(all.rfind("\x1b[0m\x1b[2J\x1b[40m\x1b[1;1H\x1b[37mx", 0), 0u);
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
    EXPECT_EQ(picture->update(*screen).rfind("\x1b[0m\x1b[2J\x1b[48;2;0;0;0m\x1b[1;1H\x1b[38;2;170;85;0mb", 0), 0u);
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
    print_at(3, 5, "_", 7);
    EXPECT_EQ(picture->update(*screen), "\x1b[3;5H_") << "in the grey the graphics set";
}

}  // namespace
}  // namespace kolmera
