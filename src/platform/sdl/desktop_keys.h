// The desktop's keyboard as the program's key strings. Characters come from text input, so
// "+", "-" and the digits arrive as typed on any keyboard layout, the keypad included; the
// keys that type no character (arrows, Esc, Enter, Tab, Backspace, the editing keys and F1
// to F10) come from key presses. Keys the program does not know give no key at all.
#pragma once

#include <SDL.h>

#include "platform/keys/key.h"
#include "platform/keys/key_queue.h"

namespace kolmera {

// The key string for a key press, or an empty key when the press types a character (text
// input brings that) or is a key the program never sees. `num_lock` tells whether the
// keypad types digits or moves the cursor.
Key key_from_press(SDL_Keycode code, bool num_lock);

// Queues the characters of a text input event (UTF-8), one key each. Control characters
// are left out; a character outside ASCII (é, §, ² on a Belgian keyboard) is a key bound to
// nothing, which resumes the replay as in the other builds.
void push_typed_text(KeyQueue& keys, const char* text);

// The key that switches between full-screen and a window: the platform's, not the program's.
inline constexpr SDL_Keycode full_screen_toggle = SDLK_F11;

}  // namespace kolmera
