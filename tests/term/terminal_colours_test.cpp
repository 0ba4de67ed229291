#include "platform/term/terminal_colours.h"

#include <gtest/gtest.h>

namespace kolmera {
namespace {

TEST(TerminalColour, PaletteOrderBecomesTheTerminalsOrder) {
    // black blue green cyan red magenta brown grey, then the bright ones
    const int expected[16] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};
    for (int i = 0; i < 16; ++i) EXPECT_EQ(terminal_colour(i), expected[i]) << "palette index " << i;
}

TEST(TerminalColour, The256ColourEntryNearestToEachPaletteColour) {
    // Worked out by hand from the 256-colour palette: the cube's levels 0, 95, 135, 175, 215,
    // 255 at index 16 + 36 r + 6 g + b, and the greys 8 + 10 k at index 232 + k. 0xAA is
    // nearest 175, 0x55 nearest 95; the greys 0x55 and 0xAA lie nearer the ramp's 88 and 168.
    const int expected[16] = {16, 19, 34, 37, 124, 127, 130, 248, 240, 63, 83, 87, 203, 207, 227, 231};
    for (int i = 0; i < 16; ++i) EXPECT_EQ(nearest_256_colour(i), expected[i]) << "palette index " << i;
}

TEST(TerminalColour, EachDepthHasItsOwnSequence) {
    const struct {
        ColourDepth depth;
        const char* brown;
        const char* background;
    } cases[] = {
        {ColourDepth::sixteen, "\x1b[33m", "\x1b[40m"},
        {ColourDepth::palette_256, "\x1b[38;5;130m", "\x1b[48;5;16m"},
        {ColourDepth::direct, "\x1b[38;2;170;85;0m", "\x1b[48;2;0;0;0m"},  // 0xAA5500 and black
    };
    for (const auto& c : cases) {
        std::string out;
        append_foreground(out, 6, c.depth);
        EXPECT_EQ(out, c.brown);
        EXPECT_STREQ(black_background(c.depth), c.background);
    }
    std::string yellow;
    append_foreground(yellow, 14, ColourDepth::sixteen);
    EXPECT_EQ(yellow, "\x1b[93m") << "bright: the terminal's own bright yellow";
}

}  // namespace
}  // namespace kolmera
