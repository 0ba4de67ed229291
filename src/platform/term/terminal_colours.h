// The palette's colours as a terminal is told them, at the colour depth it offers.
//
// 16 colours: the terminal's own eight normal and eight bright colours, whatever shades it
// gives them (brown is then its yellow). 256 colours: the entry of the terminal's 256-colour
// palette (its 6 x 6 x 6 cube and grey ramp, indices 16 to 255, whose shades are fixed) nearest
// to the palette colour. Direct colour: the palette's own red, green and blue.
#pragma once

#include <string>

#include "platform/term/terminal_capabilities.h"

namespace kolmera {

// The terminal's colour (0 to 7 normal, 8 to 15 bright) for a palette index: the palette
// counts blue, green, red as bits 0, 1, 2, the terminal red, green, blue.
int terminal_colour(int palette_index);

// The index 16 to 255 whose colour lies nearest to the palette index's, by the distance
// in red, green and blue.
int nearest_256_colour(int palette_index);

// The select graphic rendition sequences for a foreground in a palette colour, and for the
// picture's black background.
void append_foreground(std::string& out, int palette_index, ColourDepth depth);
const char* black_background(ColourDepth depth);

}  // namespace kolmera
