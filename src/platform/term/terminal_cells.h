// One text cell of the program's screen as one terminal cell. A character cell prints as
// its character in its colour; a cell with graphics (circles, lines, erased pieces) prints
// as the braille pattern whose 2 x 4 dots cover its lit pixels, each dot standing for a
// 4 x 4 block of the cell's 8 x 16 pixels, in the cell's main colour; a blank cell as a space.
#pragma once

#include <string>

#include "platform/framebuffer.h"

namespace kolmera {

struct TerminalCell {
    char32_t glyph = U' ';
    int colour = 0;  // palette index; 0 for a blank cell
    bool operator==(const TerminalCell&) const = default;
};

// Row 1 to 30, column 1 to 80.
TerminalCell terminal_cell(const Framebuffer& fb, int row, int column);

// The braille pattern of the cell: a dot for every 4 x 4 block with a pixel that is not
// black, so a one-pixel line keeps its dots.
char32_t braille_pattern(const Framebuffer& fb, int row, int column);

// The terminal's colour (0 to 7 normal, 8 to 15 bright) for a palette index: the palette
// counts blue, green, red as bits 0, 1, 2, the terminal red, green, blue.
int terminal_colour(int palette_index);

void append_utf8(std::string& out, char32_t c);

}  // namespace kolmera
