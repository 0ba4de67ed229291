// A keyboard's keys as the keys the program polls, the same in every build. Characters: the
// program reads one-byte characters, so a character of Latin-1 is its own byte, and any
// other character beyond it is '?', a key bound to nothing, so that it still resumes the
// replay; control characters are no key at all. Keys that type no character: the table
// below, which each build's keyboard reaches by its own names for them (SDL's key codes,
// the DOM's key names), every entry and no other key.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/keys/key.h"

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
// The same where the sequence is well-formed UTF-8 as well: not overlong, no surrogate, at
// most U+10FFFF; nothing otherwise.
std::optional<Utf8Character> well_formed_utf8_character(std::string_view text);
// Appends `character` to `text` in UTF-8.
void append_utf8(std::string& text, char32_t character);

struct NamedKey {
    Key key;
    char keypad = 0;  // the keypad key, '0' to '9' or '.', that is this key without Num Lock
};

// Esc, Enter, Tab, Backspace, the arrows, the editing keys and F1 to F10. Without Num Lock
// the keypad is a second set of cursor keys, as on a PC keyboard. F11 and F12 are not here:
// the first build has no such keys, and its desktop and page keep F11 for full-screen.
inline constexpr NamedKey named_keys[] = {
    {keys::esc},         {keys::enter},          {keys::tab},         {keys::backspace},
    {keys::left, '4'},   {keys::right, '6'},     {keys::up, '8'},     {keys::down, '2'},
    {keys::home, '7'},   {keys::end, '1'},       {keys::page_up, '9'}, {keys::page_down, '3'},
    {keys::insert, '0'}, {keys::del, '.'},
    {keys::function_key(1)}, {keys::function_key(2)}, {keys::function_key(3)},
    {keys::function_key(4)}, {keys::function_key(5)}, {keys::function_key(6)},
    {keys::function_key(7)}, {keys::function_key(8)}, {keys::function_key(9)},
    {keys::function_key(10)},
};

constexpr bool is_named_key(Key key) {
    for (const NamedKey& named : named_keys)
        if (named.key == key) return true;
    return false;
}

// The key that keypad key `keypad` ('0' to '9', '.') gives without Num Lock; empty for the
// 5, which moves nothing, and for any other.
constexpr Key keypad_cursor_key(char keypad) {
    for (const NamedKey& named : named_keys)
        if (keypad != 0 && named.keypad == keypad) return named.key;
    return {};
}

// Whether a build's table of its names for keys (each entry's `key`) gives each named key
// and nothing else: checked where the table is written, so that no build misses one.
template <class Table>
constexpr bool gives_the_named_keys(const Table& table) {
    for (const auto& entry : table)
        if (!is_named_key(entry.key)) return false;
    for (const NamedKey& named : named_keys) {
        bool given = false;
        for (const auto& entry : table) given = given || entry.key == named.key;
        if (!given) return false;
    }
    return true;
}

}  // namespace kolmera
