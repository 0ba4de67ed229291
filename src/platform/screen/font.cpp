#include "platform/screen/font.h"

#include <cstddef>
#include <cstdint>

namespace kolmera {

extern const unsigned char font_file[];
extern const std::size_t font_file_size;

namespace {

// The font file is PSF version 1: a 4-byte header, 256 glyphs of 16 rows, then for each
// glyph the Unicode code points it shows (16-bit little-endian, 0xFFFF ends a glyph's list,
// 0xFFFE starts a sequence that does not count here).
struct FontTables {
    std::array<Glyph, 256> by_character{};
    FontTables() {
        constexpr std::size_t header = 4, glyph_bytes = glyph_height, glyphs = 256;
        const bool psf1 = font_file_size >= header + glyphs * glyph_bytes && font_file[0] == 0x36 &&
                          font_file[1] == 0x04 && font_file[3] == glyph_height;
        if (!psf1) return;
        auto glyph_at = [](std::size_t index) {
            Glyph g{};
            for (int row = 0; row < glyph_height; ++row)
                g[row] = font_file[header + index * glyph_bytes + row];
            return g;
        };
        for (std::size_t i = 0; i < glyphs; ++i) by_character[i] = glyph_at(i);
        const bool has_unicode_table = (font_file[2] & 0x02) != 0;
        if (!has_unicode_table) return;
        std::size_t at = header + glyphs * glyph_bytes;
        std::size_t index = 0;
        bool in_sequence = false;
        while (at + 1 < font_file_size && index < glyphs) {
            const unsigned code = font_file[at] | (font_file[at + 1] << 8);
            at += 2;
            if (code == 0xFFFF) {
                ++index;
                in_sequence = false;
            } else if (code == 0xFFFE) {
                in_sequence = true;
            } else if (!in_sequence && code < 0x80) {
                by_character[code] = glyph_at(index);
            }
        }
    }
};

const FontTables& tables() {
    static const FontTables t;
    return t;
}

}  // namespace

const Glyph& glyph_for(char c) { return tables().by_character[static_cast<unsigned char>(c)]; }

char character_for(const Glyph& rows) {
    for (int c = ' '; c <= '~'; ++c)
        if (tables().by_character[c] == rows) return static_cast<char>(c);
    return 0;
}

}  // namespace kolmera
