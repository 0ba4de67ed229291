/*
 * Measures text in millimetres from the font tables. UTF-8 is split into code points, each is
 * looked up in the ascending page_characters, and the advance at the same index in the chosen font
 * is added up. The sums run in points and are converted to millimetres only at the end.
 */
#include "lesson/page_text.h"

#include <algorithm>

#include "platform/keys/typed_character.h"

namespace kolmera {

namespace {

int advance_of(const PageFont& font, char32_t c) {
    const auto at = std::lower_bound(page_characters.begin(), page_characters.end(), c);
    // lower_bound stops at the first entry not below c, so a character missing from the set lands
    // on a neighbour and must be compared.
    if (at == page_characters.end() || *at != c) return font.unknown_advance;
    return font.advances[static_cast<std::size_t>(at - page_characters.begin())];
}

}  // namespace

const PageFont& page_font(Weight weight) { return weight == Weight::bold ? page_font_bold : page_font_regular; }

std::vector<char32_t> code_points(std::string_view text) {
    std::vector<char32_t> points;
    while (!text.empty()) {
        const auto typed = well_formed_utf8_character(text);
        points.push_back(typed ? typed->character : U'\uFFFD');
        // Dropping one byte after a malformed one lets decoding resume at the very next byte.
        text.remove_prefix(typed ? typed->length : 1);
    }
    return points;
}

bool in_page_characters(char32_t c) { return std::binary_search(page_characters.begin(), page_characters.end(), c); }

double text_width(double size, const std::string& text, Weight weight) {
    const PageFont& font = page_font(weight);
    const double em = pt(size);
    // Glyph by glyph, in the order and the arithmetic cairo uses: the same doubles.
    double width = 0;
    for (char32_t c : code_points(text)) width += advance_of(font, c) / double(font.units_per_em) * em;
    return width / points_per_mm;
}

FontReach font_reach(double size, Weight weight) {
    const PageFont& font = page_font(weight);
    const double em = pt(size);
    // cairo scales the font's extents by the font matrix's determinant over its x scale.
    const double scale = em * em / em;
    return {font.ascent / double(font.units_per_em) * scale / points_per_mm,
            font.descent / double(font.units_per_em) * scale / points_per_mm};
}

}  // namespace kolmera
