// Text measured as the page's drawing sets it, from the page text tables alone: the plain
// sum of the characters' advances (no kerning, no ligatures, no hinting), and the font's
// ascent and descent. A character outside the fixed set, or a byte that is not UTF-8,
// measures as the font's missing-glyph sign.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "lesson/page.h"
#include "lesson/page_text_tables.h"

namespace kolmera {

inline constexpr double points_per_mm = 72.0 / 25.4;

inline double pt(double mm) { return mm * points_per_mm; }

const PageFont& page_font(Weight weight);

// The width of `text` set `size` mm high, in mm.
double text_width(double size, const std::string& text, Weight weight = Weight::normal);

// How far the font reaches above and below the baseline at `size`, in mm: the box a text
// reader gives a line.
struct FontReach {
    double ascent, descent;
};
FontReach font_reach(double size, Weight weight = Weight::normal);

// The code points of UTF-8 `text`; each byte of a malformed sequence as U+FFFD.
std::vector<char32_t> code_points(std::string_view text);

// Whether `c` is in the fixed character set.
bool in_page_characters(char32_t c);

}  // namespace kolmera
