/*
 * Writes the escape sequences that set a palette colour as foreground and black as background, by
 * colour depth. With sixteen colours the index only has its bits rearranged; with 256 it goes
 * through a table of nearest entries, worked out on the first call and kept; with direct colour
 * the palette's own value is split into its three bytes. The foreground is appended to the
 * caller's string, while the background comes back as a constant one.
 */
#include "platform/term/terminal_colours.h"

#include <array>
#include <cstdint>

#include "platform/screen/palette.h"
#include "platform/term/terminal_cells.h"

namespace kolmera {

namespace {

struct Rgb {
    int red, green, blue;
};

Rgb rgb_of(std::uint32_t colour) {
    return {static_cast<int>(colour >> 16 & 0xFF), static_cast<int>(colour >> 8 & 0xFF), static_cast<int>(colour & 0xFF)};
}

// The shades of the 256-colour palette beyond its first 16: a cube of six levels per
// primary, then 24 greys.
Rgb colour_of_256(int index) {
    constexpr int levels[6] = {0, 95, 135, 175, 215, 255};
    if (index >= 232) {
        const int grey = 8 + 10 * (index - 232);
        return {grey, grey, grey};
    }
    // An index is 16 + 36 red + 6 green + blue, counted in levels: 110 leaves 94, levels 2, 3 and
    // 4, so 135, 175, 215.
    const int cube = index - 16;
    return {levels[cube / 36], levels[cube / 6 % 6], levels[cube % 6]};
}

int distance(const Rgb& a, const Rgb& b) {
    const int r = a.red - b.red, g = a.green - b.green, bl = a.blue - b.blue;
    return r * r + g * g + bl * bl;
}

}  // namespace

int terminal_colour(int palette_index) {
    // Red and blue trade places and the bright bit stays: 6 (green and red) becomes 3, 12 becomes
    // 9.
    const int blue = palette_index & 1, green = (palette_index >> 1) & 1, red = (palette_index >> 2) & 1;
    return (palette_index & 8) | red | green << 1 | blue << 2;
}

int nearest_256_colour(int palette_index) {
    static const std::array<int, 16> nearest = [] {
        std::array<int, 16> table{};
        for (int i = 0; i < 16; ++i) {
            const Rgb wanted = rgb_of(palette[i]);
            table[i] = 16;
            // Only a strictly nearer entry replaces the one held, so among equals the lowest index
            // stays.
            for (int index = 17; index < 256; ++index)
                if (distance(colour_of_256(index), wanted) < distance(colour_of_256(table[i]), wanted)) table[i] = index;
        }
        return table;
    }();
    return nearest[palette_index];
}

void append_foreground(std::string& out, int palette_index, ColourDepth depth) {
    switch (depth) {
        case ColourDepth::sixteen: {
            const int colour = terminal_colour(palette_index);
            // Normal foregrounds are 30 to 37, bright ones 90 to 97: colour 9 gives 91.
            out += colour < 8 ? "\x1b[3" : "\x1b[9";
            append_number(out, colour & 7);
            break;
        }
        case ColourDepth::palette_256:
            out += "\x1b[38;5;";
            append_number(out, nearest_256_colour(palette_index));
            break;
        case ColourDepth::direct: {
            const Rgb c = rgb_of(palette[palette_index]);
            out += "\x1b[38;2;";
            append_number(out, c.red);
            out += ';';
            append_number(out, c.green);
            out += ';';
            append_number(out, c.blue);
            break;
        }
    }
    out += 'm';
}

const char* black_background(ColourDepth depth) {
    switch (depth) {
        case ColourDepth::palette_256: return "\x1b[48;5;16m";
        case ColourDepth::direct: return "\x1b[48;2;0;0;0m";
        case ColourDepth::sixteen: break;
    }
    return "\x1b[40m";
}

}  // namespace kolmera
