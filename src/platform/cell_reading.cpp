/*
 * Turns the palette indices of the screen back into text. Each cell becomes a count per colour and
 * a one-bit shape, and the shape is looked up in the font; the screen's text is this reading
 * repeated cell by cell.
 */
#include "platform/cell_reading.h"

#include <array>

#include "platform/font.h"

namespace kolmera {

CellReading read_cell(const Framebuffer& fb, int row, int column) {
    std::array<int, 16> count{};
    Glyph rows{};
    const int top = (row - 1) * glyph_height, left = (column - 1) * glyph_width;
    for (int y = 0; y < glyph_height; ++y)
        for (int x = 0; x < glyph_width; ++x) {
            const int colour = fb.at(left + x, top + y);
            // The index must be 0 to 15, or it falls outside the counts.
            ++count[colour];
            // The leftmost pixel is the top bit: x = 0 sets 0x80, x = 7 sets 0x01.
            if (colour != 0) rows[y] |= static_cast<std::uint8_t>(0x80 >> x);
        }
    CellReading cell;
    int colours = 0;
    for (int c = 1; c < 16; ++c) {
        if (count[c] == 0) continue;
        ++colours;
        // Colour 0 means none chosen yet; without that test the first colour would have to
        // outnumber the black background. On a tie the lower index stays.
        if (count[c] > count[cell.colour] || cell.colour == 0) cell.colour = c;
    }
    if (colours == 0) return cell;
    // Two colours rule out a character, so the font is not searched.
    const char c = colours == 1 ? character_for(rows) : 0;
    if (c != 0) {
        cell.kind = CellReading::Kind::character;
        cell.character = c;
    } else {
        cell.kind = CellReading::Kind::graphics;
        cell.character = '?';
    }
    return cell;
}

std::string screen_text(const Framebuffer& fb) {
    std::string text;
    for (int row = 1; row <= 30; ++row) {
        for (int column = 1; column <= 80; ++column) text += read_cell(fb, row, column).character;
        text += '\n';
    }
    return text;
}

}  // namespace kolmera
