#include "platform/web/key_mapping.h"

#include <optional>

#include "control/bound_keys.h"
#include "platform/keys/typed_character.h"

namespace kolmera {

namespace {

// The names of the keys that type no character, the same in `code` and in `key`: `code`
// finds them on the main block, `key` on the keypad with Num Lock off.
struct KeyName {
    std::string_view name;
    Key key;
};

constexpr KeyName key_names[] = {
    {"Escape", keys::esc},        {"Enter", keys::enter},     {"NumpadEnter", keys::enter},
    {"Tab", keys::tab},           {"Backspace", keys::backspace},
    {"ArrowLeft", keys::left},    {"ArrowRight", keys::right}, {"ArrowUp", keys::up},
    {"ArrowDown", keys::down},    {"Home", keys::home},       {"End", keys::end},
    {"PageUp", keys::page_up},    {"PageDown", keys::page_down},
    {"Insert", keys::insert},     {"Delete", keys::del},
    {"F1", keys::function_key(1)}, {"F2", keys::function_key(2)},
    {"F3", keys::function_key(3)}, {"F4", keys::function_key(4)},
    {"F5", keys::function_key(5)}, {"F6", keys::function_key(6)},
    {"F7", keys::function_key(7)}, {"F8", keys::function_key(8)},
    {"F9", keys::function_key(9)}, {"F10", keys::function_key(10)},
};
static_assert(gives_the_named_keys(key_names));

std::optional<Key> named_key(std::string_view name) {
    for (const KeyName& k : key_names)
        if (name == k.name) return k.key;
    return std::nullopt;
}

// The one character that `text` holds in UTF-8, or nothing when it holds a key name, a
// dead key's placeholder or several characters.
std::optional<char32_t> single_character(std::string_view text) {
    const auto first = first_utf8_character(text);
    if (!first || first->length != text.size()) return std::nullopt;
    return first->character;
}

}  // namespace

Key key_for_press(const KeyPress& press) {
    const bool alt_graph = press.ctrl && press.alt;
    if ((press.ctrl || press.alt || press.meta) && !alt_graph) return {};
    if (const auto key = named_key(press.code)) return alt_graph ? Key{} : *key;
    const auto c = single_character(press.key);
    if (!c) return alt_graph ? Key{} : named_key(press.key).value_or(Key{});
    return key_for_character(*c);
}

bool toggles_full_screen(const KeyPress& press) {
    return press.code == "F11" && !press.ctrl && !press.alt && !press.meta;
}

KeyHandling handle_press(const KeyPress& press, bool escape_reaches_page) {
    KeyHandling handling;
    if (toggles_full_screen(press)) {
        handling.toggle_full_screen = handling.prevent_default = true;
        return handling;
    }
    const Key key = key_for_press(press);
    if (key == keys::esc && !escape_reaches_page) return handling;
    handling.key = key;
    handling.prevent_default = is_bound(key);
    return handling;
}

}  // namespace kolmera
