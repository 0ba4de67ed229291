// One text cell of the program's screen as one terminal cell. A character cell prints as
// its character in its colour; a cell with graphics (circles, lines, erased pieces) prints
// in the cell's main colour as a character that shows its lit pixels, a blank cell as a
// space. Graphics are braille patterns, whose 2 x 4 dots cover the lit pixels, each dot
// standing for a 4 x 4 block of the cell's 8 x 16 pixels; or, where the terminal's font has
// no braille, the shades light, medium and full block, the more of those blocks lit the
// fuller.
#pragma once

#include <string>

#include "platform/screen/framebuffer.h"
#include "platform/screen/screen.h"
#include "platform/term/terminal_capabilities.h"

namespace kolmera {

struct TerminalCell {
    char32_t glyph = U' ';
    int colour = 0;  // palette index; 0 for a blank cell
    bool operator==(const TerminalCell&) const = default;
};

// Row 1 to 30, column 1 to 80.
TerminalCell terminal_cell(const Screen& screen, int row, int column,
                           GraphicsCharacters graphics = GraphicsCharacters::braille);

// The braille pattern of the cell: a dot for every 4 x 4 block with a pixel that is not
// black, so a one-pixel line keeps its dots.
char32_t braille_pattern(const Framebuffer& fb, int row, int column);

// The shade for the cell's lit blocks: light shade for one or two of the eight, medium shade
// up to five, a full block beyond.
char32_t shade(const Framebuffer& fb, int row, int column);

void append_number(std::string& out, int n);

}  // namespace kolmera
