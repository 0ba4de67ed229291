/*
 * Works out what a text cell shows by comparing its lit pixels with the font. The cell is first
 * reduced to a glyph shape and a colour count, then matched, then turned into a reading. With a
 * Screen the record of printing names the one candidate; with a bare framebuffer the whole
 * printable range is searched.
 */
#include "platform/screen/cell_reading.h"

#include <array>

#include "platform/screen/font.h"

namespace kolmera {

namespace {

// The cell's lit pixels as the rows of a glyph, and the colours they have.
struct CellPixels {
    Glyph rows{};
    int colours = 0;  // how many colours other than black
    int colour = 0;   // the commonest of them
};

CellPixels cell_pixels(const Framebuffer& fb, int row, int column) {
    std::array<int, 16> count{};
    CellPixels cell;
    const int top = (row - 1) * glyph_height, left = (column - 1) * glyph_width;
    for (int y = 0; y < glyph_height; ++y)
        for (int x = 0; x < glyph_width; ++x) {
            const int colour = fb.at(left + x, top + y);
            ++count[colour];
            // Column 0 goes to the high bit, as in the font, so the rows compare directly with a
            // glyph.
            if (colour != 0) cell.rows[y] |= static_cast<std::uint8_t>(0x80 >> x);
        }
    for (int c = 1; c < 16; ++c) {
        if (count[c] == 0) continue;
        ++cell.colours;
        // The second test lets the first colour found replace 0, whose count is the black
        // background: 8 pixels of colour 3 would never beat 120 black ones. On a tie the lower
        // index stays.
        if (count[c] > count[cell.colour] || cell.colour == 0) cell.colour = c;
    }
    return cell;
}

// `character` is the character the cell shows, or 0 when its pixels show none.
CellReading reading(const CellPixels& pixels, char character) {
    CellReading cell;
    cell.colour = pixels.colour;
    if (pixels.colours == 0) return cell;
    cell.kind = character != 0 ? CellReading::Kind::character : CellReading::Kind::graphics;
    cell.character = character != 0 ? character : '?';
    return cell;
}

}  // namespace

CellReading read_cell(const Screen& screen, int row, int column) {
    const CellPixels pixels = cell_pixels(screen.framebuffer(), row, column);
    const char printed = screen.printed_at(row, column);
    // A printed space lights no pixel and so fails the one-colour test; `reading` then reports the
    // cell as blank.
    const bool shows_it = printed >= ' ' && printed <= '~' && pixels.colours == 1 && glyph_for(printed) == pixels.rows;
    return reading(pixels, shows_it ? printed : 0);
}

CellReading read_cell(const Framebuffer& fb, int row, int column) {
    const CellPixels pixels = cell_pixels(fb, row, column);
    // The search runs upwards from space, so if two characters share a glyph, the lower code is
    // returned.
    return reading(pixels, pixels.colours == 1 ? character_for(pixels.rows) : 0);
}

std::string screen_text(const Screen& screen) {
    std::string text;
    for (int row = 1; row <= Screen::rows; ++row) {
        for (int column = 1; column <= Screen::columns; ++column) text += read_cell(screen, row, column).character;
        text += '\n';
    }
    return text;
}

}  // namespace kolmera
