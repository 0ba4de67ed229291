/*
 * Names are handled one code point at a time, tried against the page's own characters first, then
 * as a mark to join to the letter before, then as a letter with a plainer base. The first test to
 * match decides, so a character already in the set is never reduced. Output is gathered as code
 * points and encoded at the end, because joining a mark has to replace the last letter.
 */
#include "lesson/name_characters.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "lesson/page_text.h"
#include "platform/keys/typed_character.h"

namespace kolmera {

namespace {

bool is_combining_mark(char32_t c) {
    return (c >= 0x300 && c <= 0x36F) || (c >= 0x1AB0 && c <= 0x1AFF) || (c >= 0x1DC0 && c <= 0x1DFF) ||
           (c >= 0x20D0 && c <= 0x20FF) || (c >= 0xFE20 && c <= 0xFE2F);
}

bool is_invisible_format(char32_t c) {
    return (c >= 0x200B && c <= 0x200F) || (c >= 0x2060 && c <= 0x2064) || c == 0xFEFF;
}

// The binary search needs base_letters sorted by character. A miss lands on the next larger entry
// or the end, hence the check for equality.
std::optional<char32_t> base_letter(char32_t c) {
    const auto at = std::lower_bound(base_letters.begin(), base_letters.end(), c,
                                     [](const BaseLetter& l, char32_t v) { return l.character < v; });
    if (at == base_letters.end() || at->character != c) return std::nullopt;
    return at->base;
}

std::optional<char32_t> composed(char32_t base, char32_t mark) {
    for (const ComposedLetter& l : composed_letters)
        if (l.base == base && l.mark == mark) return l.composed;
    return std::nullopt;
}

}  // namespace

// For "e" and U+0308 the "e" is stored first and the mark then replaces it by "ë", leaving changed
// false. A mark at the very start has no letter to join, so it is dropped and sets changed.
PrintedName printed_name(const std::string& name) {
    PrintedName printed;
    std::vector<char32_t> out;
    for (char32_t c : code_points(name)) {
        if (in_page_characters(c)) {
            out.push_back(c);
        } else if (is_combining_mark(c)) {
            // Joined to the letter before it where the two make a character of the set.
            const std::optional<char32_t> joined = out.empty() ? std::nullopt : composed(out.back(), c);
            if (joined) out.back() = *joined;
            else printed.changed = true;
        } else if (const std::optional<char32_t> base = base_letter(c)) {
            out.push_back(*base);
            printed.changed = true;
        } else if (!is_invisible_format(c)) {
            // An invisible format character is skipped without setting changed. Anything else ends
            // the name here, and the text gathered so far is given up.
            return {"", false, c};
        }
    }
    for (char32_t c : out) append_utf8(printed.text, c);
    return printed;
}

std::string named_character(char32_t c) {
    char code[16];
    // Four digits at least, so "é" gives U+00E9. Even eight digits with the "U+" and the closing
    // zero take 11 of the 16 bytes.
    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
    std::string text = code;
    // Shown beside its code only where it is visible and prints as itself.
    if (c > 0x20 && !is_combining_mark(c) && !is_invisible_format(c) && !(c >= 0x7F && c < 0xA0) &&
        !(c >= 0x202A && c <= 0x202E) && !(c >= 0x2066 && c <= 0x2069)) {
        text += " \"";
        append_utf8(text, c);
        text += "\"";
    }
    return text;
}

}  // namespace kolmera
