// Reading the screen back as text: what a text cell holds, seen from its 8 x 16 pixels and
// from what was printed there.
#pragma once

#include <string>

#include "platform/screen/framebuffer.h"
#include "platform/screen/screen.h"

namespace kolmera {

struct CellReading {
    enum class Kind { blank, character, graphics } kind = Kind::blank;
    char character = ' ';  // for a character cell; '?' for graphics
    int colour = 0;        // the character's colour, or the commonest non-black colour
};

// Cell at row 1 to 30, column 1 to 80. A blank cell is all black. A character cell is one
// where a printable character was printed and whose pixels are still exactly its glyph, in
// one colour on black. Anything else is graphics, even where a line's pixels match a glyph.
CellReading read_cell(const Screen& screen, int row, int column);

// The same from the pixels alone, for a picture read back from a display, which keeps no
// record of printing: a cell that is exactly one printable glyph in one colour on black
// reads as that character.
CellReading read_cell(const Framebuffer& fb, int row, int column);

// The 30 rows of 80 characters, each ending in a line end: a character cell as its
// character, a blank cell as a space, a graphics cell as "?".
std::string screen_text(const Screen& screen);

}  // namespace kolmera
