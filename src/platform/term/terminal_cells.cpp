/*
 * Reduces one text cell of the screen to one Unicode character and a colour. The cell's reading
 * alone settles a blank or a character; for graphics the code goes back to the framebuffer, where
 * the cell's pixels become eight bits, one per 4 x 4 block. Those bits are either added to the
 * empty braille pattern or counted to pick a shade.
 */
#include "platform/term/terminal_cells.h"

#include <bit>
#include <charconv>

#include "platform/screen/cell_reading.h"
#include "platform/screen/font.h"

namespace kolmera {

namespace {

constexpr int dot_size = 4;
constexpr char32_t braille_blank = 0x2800;
constexpr char32_t light_shade = 0x2591, medium_shade = 0x2592, full_block = 0x2588;

// Unicode numbers the dots down the left column 1, 2, 3, 7 and down the right 4, 5, 6, 8.
constexpr int dot_bit[4][2] = {{0x01, 0x08}, {0x02, 0x10}, {0x04, 0x20}, {0x40, 0x80}};

bool block_lit(const Framebuffer& fb, int left, int top) {
    for (int y = top; y < top + dot_size; ++y)
        for (int x = left; x < left + dot_size; ++x)
            if (fb.at(x, y) != 0) return true;
    return false;
}

// The cell's lit 4 x 4 blocks, as the bits of the braille pattern's dots.
int lit_blocks(const Framebuffer& fb, int row, int column) {
    // Rows and columns count from 1, pixels from 0: row 2, column 3 starts at pixel row 16, pixel
    // column 16.
    const int top = (row - 1) * glyph_height, left = (column - 1) * glyph_width;
    int dots = 0;
    for (int dot_row = 0; dot_row < 4; ++dot_row)
        for (int dot_column = 0; dot_column < 2; ++dot_column)
            if (block_lit(fb, left + dot_column * dot_size, top + dot_row * dot_size))
                dots |= dot_bit[dot_row][dot_column];
    return dots;
}

}  // namespace

char32_t braille_pattern(const Framebuffer& fb, int row, int column) {
    // Blocks lit at the top left and bottom right give 0x01 | 0x80, so U+2881.
    return braille_blank + static_cast<char32_t>(lit_blocks(fb, row, column));
}

char32_t shade(const Framebuffer& fb, int row, int column) {
    const int lit = std::popcount(static_cast<unsigned>(lit_blocks(fb, row, column)));
    if (lit <= 2) return light_shade;
    return lit <= 5 ? medium_shade : full_block;
}

TerminalCell terminal_cell(const Screen& screen, int row, int column, GraphicsCharacters graphics) {
    const CellReading reading = read_cell(screen, row, column);
    switch (reading.kind) {
        case CellReading::Kind::blank: return {};
        case CellReading::Kind::character:
            // Widened through unsigned char: where char is signed, a code from 0x80 up would
            // otherwise become a huge code point.
            return {static_cast<char32_t>(static_cast<unsigned char>(reading.character)), reading.colour};
        case CellReading::Kind::graphics: break;
    }
    const Framebuffer& fb = screen.framebuffer();
    return {graphics == GraphicsCharacters::shades ? shade(fb, row, column) : braille_pattern(fb, row, column),
            reading.colour};
}

void append_number(std::string& out, int n) {
    char digits[12];
    // to_chars writes no terminating zero, so the end it returns bounds the append.
    const auto end = std::to_chars(digits, digits + sizeof digits, n).ptr;
    out.append(digits, end);
}

}  // namespace kolmera
