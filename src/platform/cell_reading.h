// Reading the screen back as text: what a text cell holds, seen from its 8 x 16 pixels.
#pragma once

#include <string>

#include "platform/framebuffer.h"

namespace kolmera {

struct CellReading {
    enum class Kind { blank, character, graphics } kind = Kind::blank;
    char character = ' ';  // for a character cell
    int colour = 0;        // the character's colour, or the commonest non-black colour
};

// Cell at row 1 to 30, column 1 to 80. A character cell holds exactly one printable glyph
// of the font in one colour on black; a blank cell is all black; anything else is graphics.
CellReading read_cell(const Framebuffer& fb, int row, int column);

// The 30 rows of 80 characters, each ending in a line end: a character cell as its
// character, a blank cell as a space, a graphics cell as "?".
std::string screen_text(const Framebuffer& fb);

}  // namespace kolmera
