#include "platform/term/terminal_cells.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/screen.h"

namespace kolmera {
namespace {

TEST(TerminalColour, PaletteOrderBecomesTheTerminalsOrder) {
    // black blue green cyan red magenta brown grey, then the bright ones
    const int expected[16] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};
    for (int i = 0; i < 16; ++i) EXPECT_EQ(terminal_colour(i), expected[i]) << "palette index " << i;
}

struct BrailleCase {
    const char* what;
    std::vector<std::pair<int, int>> pixels;  // x, y within the cell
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
        auto fb = std::make_unique<Framebuffer>();
        for (auto [x, y] : c.pixels) fb->set(8 * 9 + x, 16 * 4 + y, 13);  // row 5, column 10
        EXPECT_EQ(braille_pattern(*fb, 5, 10), c.pattern) << c.what;
        EXPECT_EQ(terminal_cell(*fb, 5, 10), (TerminalCell{c.pattern, 13})) << c.what;
    }
}

TEST(TerminalCell, TextIsItsCharacterInItsColourAndGraphicsTheCommonestColour) {
    auto screen = std::make_unique<Screen>();
    screen->set_text_colour(14);
    screen->move_cursor(3, 5);
    screen->print("A");
    EXPECT_EQ(terminal_cell(screen->framebuffer(), 3, 5), (TerminalCell{U'A', 14}));
    EXPECT_EQ(terminal_cell(screen->framebuffer(), 3, 6), TerminalCell{}) << "blank";

    screen->framebuffer().set(8 * 4, 16 * 2 + 15, 3);  // a pixel of another colour under the A
    const TerminalCell mixed = terminal_cell(screen->framebuffer(), 3, 5);
    EXPECT_EQ(mixed.colour, 14);
    EXPECT_GE(mixed.glyph, U'\u2800');
    EXPECT_LE(mixed.glyph, U'\u28FF');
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
