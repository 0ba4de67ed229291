/*
 * Turns SDL key presses and text input into the program's keys. A press is looked up first among
 * the keys with a fixed meaning, then, with Num Lock off, among the keypad's cursor keys; anything
 * else gives an empty key. Text is decoded one UTF-8 character at a time and queued in the order
 * typed.
 */
#include "platform/sdl/desktop_keys.h"

#include <string_view>

#include "platform/keys/typed_character.h"

namespace kolmera {
namespace {

struct PressedKey {
    SDL_Keycode code;
    Key key;
};

// Both Enter keys give the same key, whatever the state of Num Lock.
constexpr PressedKey named_key_codes[] = {
    {SDLK_ESCAPE, keys::esc},       {SDLK_RETURN, keys::enter},      {SDLK_KP_ENTER, keys::enter},
    {SDLK_TAB, keys::tab},          {SDLK_BACKSPACE, keys::backspace},
    {SDLK_LEFT, keys::left},        {SDLK_RIGHT, keys::right},       {SDLK_UP, keys::up},
    {SDLK_DOWN, keys::down},        {SDLK_HOME, keys::home},         {SDLK_END, keys::end},
    {SDLK_PAGEUP, keys::page_up},   {SDLK_PAGEDOWN, keys::page_down},
    {SDLK_INSERT, keys::insert},    {SDLK_DELETE, keys::del},
    {SDLK_F1, keys::function_key(1)}, {SDLK_F2, keys::function_key(2)},
    {SDLK_F3, keys::function_key(3)}, {SDLK_F4, keys::function_key(4)},
    {SDLK_F5, keys::function_key(5)}, {SDLK_F6, keys::function_key(6)},
    {SDLK_F7, keys::function_key(7)}, {SDLK_F8, keys::function_key(8)},
    {SDLK_F9, keys::function_key(9)}, {SDLK_F10, keys::function_key(10)},
};
static_assert(gives_the_named_keys(named_key_codes));

struct KeypadKey {
    SDL_Keycode code;
    char keypad;
};

constexpr KeypadKey keypad_codes[] = {
    {SDLK_KP_0, '0'}, {SDLK_KP_1, '1'}, {SDLK_KP_2, '2'}, {SDLK_KP_3, '3'}, {SDLK_KP_4, '4'},
    {SDLK_KP_5, '5'}, {SDLK_KP_6, '6'}, {SDLK_KP_7, '7'}, {SDLK_KP_8, '8'}, {SDLK_KP_9, '9'},
    {SDLK_KP_PERIOD, '.'},
};

}  // namespace

Key key_from_press(SDL_Keycode code, bool num_lock) {
    for (const PressedKey& k : named_key_codes)
        if (k.code == code) return k.key;
    // With Num Lock on, a keypad digit arrives as text input, so a key from here as well would
    // enter it twice.
    if (!num_lock)
        for (const KeypadKey& k : keypad_codes)
            if (k.code == code) return keypad_cursor_key(k.keypad);
    return {};
}

void push_typed_text(KeyQueue& keys, const char* text) {
    for (std::string_view rest(text); !rest.empty();) {
        const auto typed = first_utf8_character(rest);
        if (!typed) {  // a stray byte: no character of its own
            // Dropping one byte keeps the loop moving and lets the text after it still be read.
            rest.remove_prefix(1);
            continue;
        }
        keys.push(key_for_character(typed->character));  // a control character pushes nothing
        // Steps over the whole character, two bytes for é, so that its second byte is not taken
        // for a stray one.
        rest.remove_prefix(typed->length);
    }
}

}  // namespace kolmera
