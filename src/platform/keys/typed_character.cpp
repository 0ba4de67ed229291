/*
 * Turns characters into one-byte keys and converts between UTF-8 and code points. The first
 * decoder checks only the shape of a sequence; the stricter one calls it and then judges the
 * value. The encoder checks nothing, so a surrogate comes out as three bytes that the stricter
 * decoder refuses.
 */
#include "platform/keys/typed_character.h"

#include <cstdint>

namespace kolmera {

Key key_for_character(char32_t character) {
    if (character < 0x20 || character == 0x7F) return {};
    return Key(character <= 0xFF ? static_cast<char>(character) : '?');
}

std::optional<Utf8Character> first_utf8_character(std::string_view text) {
    if (text.empty()) return std::nullopt;
    const auto lead = static_cast<std::uint8_t>(text[0]);
    // The lead byte's top bits give the length: 0xC3 >> 5 is 6, so two bytes. A continuation byte,
    // or 0xF8 and above, gives 0.
    const std::size_t length = lead < 0x80 ? 1 : lead >> 5 == 0x6 ? 2 : lead >> 4 == 0xE ? 3
                               : lead >> 3 == 0x1E ? 4 : 0;
    if (length == 0 || text.size() < length) return std::nullopt;
    // The mask drops the length bits. For E2 82 AC, 0xE2 & 0x0F is 2, and six bits from each
    // further byte make 0x82, then 0x20AC.
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<std::uint8_t>(text[i]);
        if (next >> 6 != 0x2) return std::nullopt;
        c = c << 6 | (next & 0x3F);
    }
    return Utf8Character{c, length};
}

std::optional<Utf8Character> well_formed_utf8_character(std::string_view text) {
    const auto typed = first_utf8_character(text);
    if (!typed) return std::nullopt;
    const char32_t c = typed->character;
    const std::size_t length = typed->length;
    // C0 AF decodes to 0x2F, which fits one byte, so two is overlong.
    const bool overlong = (length == 2 && c < 0x80) || (length == 3 && c < 0x800) || (length == 4 && c < 0x10000);
    const bool surrogate = c >= 0xD800 && c < 0xE000;
    if (overlong || surrogate || c > 0x10FFFF) return std::nullopt;
    return typed;
}

void append_utf8(std::string& text, char32_t c) {
    if (c < 0x80) {
        text += static_cast<char>(c);
    } else if (c < 0x800) {
        text += static_cast<char>(0xC0 | (c >> 6));
        text += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        text += static_cast<char>(0xE0 | (c >> 12));
        text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | (c >> 18));
        text += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (c & 0x3F));
    }
}

}  // namespace kolmera
