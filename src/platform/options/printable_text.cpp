#include "platform/options/printable_text.h"

#include "platform/keys/typed_character.h"

namespace kolmera {

namespace {

// The characters that change how the text around them reads without showing themselves:
// the zero-width ones, the directional marks, embeddings, overrides and isolates, and the
// byte order mark. A name may hold them; an echo shows them.
bool unseen(char32_t code) {
    return (code >= 0x200B && code <= 0x200F) || (code >= 0x202A && code <= 0x202E) ||
           (code >= 0x2066 && code <= 0x2069) || code == 0xFEFF;
}

// The length of the valid UTF-8 sequence of a printable character at the start of `text`;
// 0 for a control character, a stray or overlong byte, a surrogate or a code point above
// U+10FFFF.
std::size_t printable_length(std::string_view text) {
    const auto typed = well_formed_utf8_character(text);
    if (!typed) return 0;
    const char32_t code = typed->character;
    const bool control = code < 0x20 || code == 0x7F || (code >= 0x80 && code < 0xA0);
    return control ? 0 : typed->length;
}

void escape(unsigned char byte, std::string& out) {
    char name = 0;
    switch (byte) {
        case '\a': name = 'a'; break;
        case '\b': name = 'b'; break;
        case '\t': name = 't'; break;
        case '\n': name = 'n'; break;
        case '\v': name = 'v'; break;
        case '\f': name = 'f'; break;
        case '\r': name = 'r'; break;
        case 0x1B: name = 'e'; break;
        default: break;
    }
    if (name) {
        out += {'\\', name};
        return;
    }
    static constexpr char hex[] = "0123456789abcdef";
    out += {'\\', 'x', hex[byte >> 4], hex[byte & 0xF]};
}

void escape_unseen(char32_t code, std::string& out) {
    static constexpr char hex[] = "0123456789abcdef";
    out += "\\u{";
    for (int shift = 12; shift >= 0; shift -= 4) out += hex[(code >> shift) & 0xF];
    out += '}';
}

}  // namespace

bool printable_utf8(std::string_view text) {
    while (!text.empty()) {
        const std::size_t length = printable_length(text);
        if (length == 0) return false;
        text.remove_prefix(length);
    }
    return true;
}

std::string printable_text(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    while (!text.empty()) {
        const std::size_t length = printable_length(text);
        if (length == 0) {
            escape(static_cast<unsigned char>(text[0]), out);
            text.remove_prefix(1);
            continue;
        }
        const char32_t code = first_utf8_character(text)->character;
        if (unseen(code)) escape_unseen(code, out);
        else out += text.substr(0, length);
        text.remove_prefix(length);
    }
    return out;
}

}  // namespace kolmera
