#include "lesson/page_text.h"

#include <algorithm>

namespace kolmera {

namespace {

int advance_of(const PageFont& font, char32_t c) {
    const auto at = std::lower_bound(page_characters.begin(), page_characters.end(), c);
    if (at == page_characters.end() || *at != c) return font.unknown_advance;
    return font.advances[static_cast<std::size_t>(at - page_characters.begin())];
}

// The length of the well-formed UTF-8 sequence at the start of `text` and its code point;
// 0 when it is not one.
std::size_t sequence_at(std::string_view text, char32_t& c) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) return c = lead, 1;
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
    if (length == 0 || lead > 0xF4 || text.size() < length) return 0;
    c = lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return 0;
        c = c << 6 | (byte(i) & 0x3F);
    }
    const char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
    if (c < least[length] || c > 0x10FFFF || (c >= 0xD800 && c < 0xE000)) return 0;
    return length;
}

}  // namespace

const PageFont& page_font(Weight weight) { return weight == Weight::bold ? page_font_bold : page_font_regular; }

std::vector<char32_t> code_points(std::string_view text) {
    std::vector<char32_t> points;
    while (!text.empty()) {
        char32_t c = 0;
        const std::size_t length = sequence_at(text, c);
        points.push_back(length == 0 ? U'\uFFFD' : c);
        text.remove_prefix(length == 0 ? 1 : length);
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
