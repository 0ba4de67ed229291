// The 8 x 16 console font, one glyph for each of the 256 positions, each row a byte with
// the leftmost pixel in the high bit. The table is made at build time from the font file.
#pragma once

#include <array>
#include <cstdint>

namespace kolmera {

inline constexpr int glyph_width = 8;
inline constexpr int glyph_height = 16;
using Glyph = std::array<std::uint8_t, glyph_height>;

// The glyph that shows character `c` (ASCII); characters the font lacks show as blank.
const Glyph& glyph_for(char c);

// The printable ASCII character (space to '~') whose glyph is exactly `rows`, or 0.
char character_for(const Glyph& rows);

}  // namespace kolmera
