/*
 * Checks how one 8 x 16 pixel cell of a screen becomes one terminal character with a colour, and
 * how such a character is written as UTF-8. Each cell case starts from a fresh Screen, lights
 * pixels in its framebuffer or prints text, and reads the cell back by its row and column, both
 * counted from 1. Printed text comes back as its character; other lit pixels come back as a
 * braille pattern, or as a shade when shades are asked for.
 */
#include "platform/term/terminal_cells.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/keys/typed_character.h"
#include "platform/screen/font.h"
#include "platform/screen/screen.h"

namespace kolmera {
namespace {

struct BrailleCase {
    const char* what;
    std::vector<std::pair<int, int>> pixels;  // x, y within the cell
    // The dots add bits to 0x2800: 1, 2, 4 and 0x40 down the left column, 8, 0x10, 0x20 and 0x80
    // down the right. A line at y = 5 lights both dots of the second row, 2 + 0x10, which gives
    // 0x2812.
    char32_t pattern;
};

TEST(BraillePattern, EachDotStandsForAFourByFourBlock) {
    const BrailleCase cases[] = {
        {"top left pixel", {{0, 0}}, 0x2801},
        {"bottom right pixel", {{7, 15}}, 0x2880},
        {"a one-pixel line across the second dot row", {{0, 5}, {1, 5}, {2, 5}, {3, 5}, {4, 5}, {5, 5}, {6, 5}, {7, 5}}, 0x2812},
        {"a one-pixel line down the right half", {{5, 0}, {5, 3}, {5, 4}, {5, 8}, {5, 12}, {5, 15}}, 0x28B8},
        {"the left column's corners of its blocks", {{3, 3}, {0, 4}, {3, 11}, {0, 12}}, 0x2847},
    };
    for (const BrailleCase& c : cases) {
        auto screen = std::make_unique<Screen>();
        for (auto [x, y] : c.pixels) screen->framebuffer().set(8 * 9 + x, 16 * 4 + y, 13);  // row 5, column 10
        EXPECT_EQ(braille_pattern(screen->framebuffer(), 5, 10), c.pattern) << c.what;
        EXPECT_EQ(terminal_cell(*screen, 5, 10), (TerminalCell{c.pattern, 13})) << c.what;
    }
}

TEST(TerminalCell, TextIsItsCharacterInItsColourAndGraphicsTheCommonestColour) {
    auto screen = std::make_unique<Screen>();
    screen->set_text_colour(14);
    screen->move_cursor(3, 5);
    screen->print("A");
    EXPECT_EQ(terminal_cell(*screen, 3, 5), (TerminalCell{U'A', 14}));
    EXPECT_EQ(terminal_cell(*screen, 3, 6), TerminalCell{}) << "blank";

    // Pixel (32, 47) is the bottom left one of row 3, column 5. It is enough to make the cell
    // graphics, though 14 still covers more pixels than 3. The exact pattern depends on the font's
    // A, so only the braille range is checked.
    screen->framebuffer().set(8 * 4, 16 * 2 + 15, 3);  // a pixel of another colour under the A
    const TerminalCell mixed = terminal_cell(*screen, 3, 5);
    EXPECT_EQ(mixed.colour, 14);
    EXPECT_GE(mixed.glyph, U'\u2800');
    EXPECT_LE(mixed.glyph, U'\u28FF');
}

// The pixels of a glyph drawn as graphics, not printed: a line that looks like "_".
void draw_glyph_pixels(Screen& screen, char c, int row, int column, int colour) {
    const Glyph& glyph = glyph_for(c);
    for (int y = 0; y < glyph_height; ++y)
        for (int x = 0; x < glyph_width; ++x)
            if (glyph[y] & (0x80 >> x)) screen.framebuffer().set((column - 1) * 8 + x, (row - 1) * 16 + y, colour);
}

TEST(TerminalCell, OnlyPrintedTextIsACharacterThoughALineLooksLikeOne) {
    auto screen = std::make_unique<Screen>();
    draw_glyph_pixels(*screen, '_', 15, 40, 6);
    const TerminalCell drawn = terminal_cell(*screen, 15, 40);
    EXPECT_EQ(drawn.colour, 6);
    EXPECT_GE(drawn.glyph, U'\u2800') << "graphics: a braille pattern";
    EXPECT_LE(drawn.glyph, U'\u28FF');

    screen->set_text_colour(6);
    screen->move_cursor(15, 40);
    screen->print("_");
    EXPECT_EQ(terminal_cell(*screen, 15, 40), (TerminalCell{U'_', 6})) << "the same pixels, printed";
    // The printed character is known apart from the pixels, so clearing has to forget it too;
    // otherwise the line drawn next would read as text.
    screen->clear();
    draw_glyph_pixels(*screen, '_', 15, 40, 6);
    EXPECT_NE(terminal_cell(*screen, 15, 40).glyph, U'_') << "cleared, then drawn: graphics again";
}

TEST(Shade, TheMoreBlocksLitTheFuller) {
    const struct {
        int blocks;  // of the cell's eight 4 x 4 blocks, one pixel lit in each, in reading order
        char32_t shade;
    } cases[] = {{1, U'\u2591'}, {2, U'\u2591'}, {3, U'\u2592'}, {5, U'\u2592'}, {6, U'\u2588'}, {8, U'\u2588'}};
    for (const auto& c : cases) {
        auto screen = std::make_unique<Screen>();
        // Block 5, for one, is the right block of the third row: pixel (72 + 4 + 1, 64 + 8 + 2).
        for (int b = 0; b < c.blocks; ++b) screen->framebuffer().set(8 * 9 + 4 * (b % 2) + 1, 16 * 4 + 4 * (b / 2) + 2, 13);
        EXPECT_EQ(shade(screen->framebuffer(), 5, 10), c.shade) << c.blocks << " blocks";
        EXPECT_EQ(terminal_cell(*screen, 5, 10, GraphicsCharacters::shades), (TerminalCell{c.shade, 13}));
    }
}

TEST(Utf8, BraillePatternsTakeThreeBytes) {
    std::string out;
    append_utf8(out, U'a');
    append_utf8(out, 0x2800);
    append_utf8(out, 0x28FF);
    append_utf8(out, U'\u00e9');
    EXPECT_EQ(out, "a\xe2\xa0\x80\xe2\xa3\xbf\xc3\xa9");
}

}  // namespace
}  // namespace kolmera
