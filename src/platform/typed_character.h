// Characters typed on a keyboard, as the keys the program polls. The program reads one-byte
// characters: a character of Latin-1 is its own byte, and any other character beyond it is
// '?', a key bound to nothing, so that it still resumes the replay. Control characters
// are no key at all.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "platform/key.h"

namespace kolmera {

// Empty for a control character.
Key key_for_character(char32_t character);

struct Utf8Character {
    char32_t character;
    std::size_t length;  // bytes
};

// The character that UTF-8 `text` begins with; nothing when the text is empty or begins
// with a malformed sequence.
std::optional<Utf8Character> first_utf8_character(std::string_view text);

}  // namespace kolmera
