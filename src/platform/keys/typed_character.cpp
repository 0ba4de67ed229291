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
    const std::size_t length = lead < 0x80 ? 1 : lead >> 5 == 0x6 ? 2 : lead >> 4 == 0xE ? 3
                               : lead >> 3 == 0x1E ? 4 : 0;
    if (length == 0 || text.size() < length) return std::nullopt;
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<std::uint8_t>(text[i]);
        if (next >> 6 != 0x2) return std::nullopt;
        c = c << 6 | (next & 0x3F);
    }
    return Utf8Character{c, length};
}

}  // namespace kolmera
