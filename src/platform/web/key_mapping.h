// A browser's key press as the key the program polls. Text keys go by the character they
// type, so every keyboard layout gives the program the characters printed on its keys; Esc,
// Enter, Tab, Backspace, the arrows and the other extended keys go by their name, whatever
// the layout. Presses with Ctrl, Alt or Meta belong to the browser (reload, close, zoom,
// back), except Ctrl+Alt, which some systems send for the characters of AltGr.
#pragma once

#include <string_view>

#include "platform/keys/key.h"

namespace kolmera {

struct KeyPress {
    std::string_view key;   // the DOM `key`: the character typed, or a key name
    std::string_view code;  // the DOM `code`: the key's place on a US keyboard
    bool ctrl = false;
    bool alt = false;
    bool meta = false;
};

// Empty when the press is not for the program. F11 and F12 never reach it: this is the
// first build, whose keyboard has no such keys.
Key key_for_press(const KeyPress& press);

// F11 with no modifier: full-screen on and off.
bool toggles_full_screen(const KeyPress& press);

// What the page does with a key press: the key it types into the program (empty for none),
// and whether the browser's own action is prevented. Only the keys bound to a command, and
// F11 for full-screen, have it prevented; every other key still reaches the program but
// keeps its meaning to the browser. While the browser keeps Esc to leave full-screen
// (`escape_reaches_page` false), Esc is the browser's alone.
struct KeyHandling {
    Key key;
    bool prevent_default = false;
    bool toggle_full_screen = false;
};
KeyHandling handle_press(const KeyPress& press, bool escape_reaches_page);

}  // namespace kolmera
