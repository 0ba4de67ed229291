// Browser key presses as the program's keys: characters by what they type on any layout,
// extended keys by name, the browser's shortcuts left alone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "control/key_dispatch.h"
#include "platform/web/key_mapping.h"

namespace kolmera {
namespace {

struct PressCase {
    const char* key;
    const char* code;
    bool ctrl, alt, meta;
    Key expected;
};

std::string shown(Key key) {
    std::string text;
    for (char c : key.text()) text += std::to_string(static_cast<unsigned char>(c)) + " ";
    return text;
}

TEST(KeyMapping, TurnsPressesIntoTheProgramsKeys) {
    const PressCase cases[] = {
        {"3", "Digit3", false, false, false, Key('3')},
        {"+", "Equal", false, false, false, Key('+')},          // US layout, with Shift
        {"+", "BracketRight", false, false, false, Key('+')},   // German layout
        {"+", "NumpadAdd", false, false, false, Key('+')},
        {"-", "Slash", false, false, false, Key('-')},          // German layout
        {"\"", "Digit3", false, false, false, Key('"')},        // French layout: not "3"
        {"a", "KeyQ", false, false, false, Key('a')},           // French layout
        {"K", "KeyK", false, false, false, Key('K')},           // a letter, not an arrow
        {" ", "Space", false, false, false, keys::space},
        {"Escape", "Escape", false, false, false, keys::esc},
        {"Enter", "NumpadEnter", false, false, false, keys::enter},
        {"Tab", "Tab", false, false, false, keys::tab},
        {"Backspace", "Backspace", false, false, false, keys::backspace},
        {"ArrowLeft", "ArrowLeft", false, false, false, keys::left},
        {"ArrowRight", "ArrowRight", false, false, false, keys::right},
        {"ArrowUp", "ArrowUp", false, false, false, keys::up},
        {"ArrowDown", "ArrowDown", false, false, false, keys::down},
        {"ArrowLeft", "Numpad4", false, false, false, keys::left},  // keypad, Num Lock off
        {"4", "Numpad4", false, false, false, Key('4')},            // keypad, Num Lock on
        {"Home", "Home", false, false, false, keys::home},
        {"Delete", "Delete", false, false, false, keys::del},
        {"F1", "F1", false, false, false, keys::function_key(1)},
        {"F10", "F10", false, false, false, keys::function_key(10)},
        {"F11", "F11", false, false, false, Key()},  // full-screen, never the program's
        {"F12", "F12", false, false, false, Key()},
        {"é", "Digit2", false, false, false, Key('\xe9')},  // Latin-1, one byte
        {"ж", "Semicolon", false, false, false, Key('?')},  // beyond one byte: bound to nothing
        {"€", "KeyE", true, true, false, Key('?')},         // AltGr sent as Ctrl+Alt
        {"Dead", "BracketLeft", false, false, false, Key()},
        {"Shift", "ShiftLeft", false, false, false, Key()},
        {"Unidentified", "", false, false, false, Key()},
        {"", "", false, false, false, Key()},
        {"r", "KeyR", true, false, false, Key()},           // reload
        {"3", "Digit3", true, false, false, Key()},         // a tab
        {"-", "Minus", true, false, false, Key()},          // zoom
        {"ArrowLeft", "ArrowLeft", false, true, false, Key()},  // back
        {"w", "KeyW", false, false, true, Key()},
        {"Delete", "Delete", true, true, false, Key()},
        {"\xff", "KeyA", false, false, false, Key()},       // not UTF-8
        {"ab", "KeyA", false, false, false, Key()},
    };
    for (const PressCase& c : cases) {
        const Key key = key_for_press({c.key, c.code, c.ctrl, c.alt, c.meta});
        EXPECT_EQ(key, c.expected) << "key \"" << c.key << "\", code " << c.code << " gave "
                                   << shown(key);
    }
}

TEST(KeyMapping, F11AloneTogglesFullScreen) {
    EXPECT_TRUE(toggles_full_screen({"F11", "F11"}));
    EXPECT_FALSE(toggles_full_screen({"F11", "F11", true}));
    EXPECT_FALSE(toggles_full_screen({"F12", "F12"}));
}

// Whether the key dispatch acts on a key, from a scenario where every limit leaves room.
bool dispatch_acts_on(Key key) {
    Scenario s;
    s.pi = single_precision_pi();
    s.e = 0.5f;
    s.v2 = 1.0f;
    return dispatch_key(s, key) != Transfer::resume;
}

// Every press a US keyboard and the extended keys make, with and without Shift's characters.
std::vector<KeyPress> every_press() {
    static const char* const named[] = {
        "Escape", "Enter", "Tab", "Backspace", "ArrowLeft", "ArrowRight", "ArrowUp",
        "ArrowDown", "Home", "End", "PageUp", "PageDown", "Insert", "Delete", "F1", "F2", "F3",
        "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12", "Shift", "Control", "CapsLock"};
    static std::vector<std::string> characters;
    if (characters.empty())
        for (char c = ' '; c <= '~'; ++c) characters.emplace_back(1, c);
    std::vector<KeyPress> presses;
    for (const char* name : named) presses.push_back({name, name});
    for (const std::string& c : characters) presses.push_back({c, "KeyA"});
    presses.push_back({"\xc3\xa9", "Digit2"});  // é on a Belgian keyboard
    return presses;
}

TEST(KeyMapping, PreventsTheBrowsersActionForExactlyTheKeysTheProgramActsOn) {
    for (const KeyPress& press : every_press()) {
        const KeyHandling handling = handle_press(press, true);
        const bool wanted = press.code == "F11" || dispatch_acts_on(handling.key);
        EXPECT_EQ(handling.prevent_default, wanted) << "key \"" << press.key << "\"";
    }
}

TEST(KeyMapping, LeavesEscToTheBrowserWhileItKeepsEscForFullScreen) {
    const KeyHandling kept = handle_press({"Escape", "Escape"}, false);
    EXPECT_TRUE(kept.key.empty());
    EXPECT_FALSE(kept.prevent_default);
    const KeyHandling locked = handle_press({"Escape", "Escape"}, true);
    EXPECT_EQ(locked.key, keys::esc);
    EXPECT_TRUE(locked.prevent_default);
}

}  // namespace
}  // namespace kolmera
