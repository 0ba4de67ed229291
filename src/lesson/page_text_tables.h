// The tables the lesson's page text is measured and checked with, made at build time by
// cmake/page_text_tables.py: the fixed character set that names and texts are printed in,
// DejaVu Sans and DejaVu Sans Bold's metrics for it (read from the font files, with a
// checksum of each file), and the base letters and compositions of Unicode's canonical
// decompositions that lead a character outside the set back into it.
#pragma once

#include <cstdint>
#include <span>

namespace kolmera {

// The set, in ascending order.
extern const std::span<const char32_t> page_characters;

struct PageFont {
    const char* path;         // the file the metrics were read from, and the drawing loads
    std::uint64_t checksum;   // FNV-1a (64 bits) of the whole file
    int units_per_em;
    int ascent, descent;      // hhea, in font units, both positive
    int unknown_advance;      // the advance of the font's missing-glyph sign (glyph 0)
    std::span<const std::uint16_t> advances;  // in font units, one for each of page_characters
};

extern const PageFont page_font_regular, page_font_bold;

// A character outside the set whose canonical decomposition is `base`, a character of the
// set, followed by combining marks only ("ễ": "e"); ascending by character.
struct BaseLetter {
    char32_t character, base;
};
extern const std::span<const BaseLetter> base_letters;

// A character of the set whose canonical decomposition is `base` followed by `mark`
// ("e" and U+0308: "ë"); ascending by base, then mark.
struct ComposedLetter {
    char32_t base, mark, composed;
};
extern const std::span<const ComposedLetter> composed_letters;

}  // namespace kolmera
