// User text (an option, a key name, a file name) as a message may echo it to a terminal:
// valid UTF-8 printable characters stay as they are; control characters (C0, DEL, C1)
// and bytes that are not valid UTF-8 are written as escapes, `\e`, `\n`, `\x1b`, `\xff`,
// so that no echoed text can move the cursor, set a title or change the terminal's mode;
// the characters that change how text reads without showing (zero-width, directional
// marks and overrides, U+200B-U+200F, U+202A-U+202E, U+2066-U+2069, U+FEFF) are written
// as `\u{202e}`, so that an echo reads in the order it was typed.
#pragma once

#include <string>
#include <string_view>

namespace kolmera {

std::string printable_text(std::string_view text);

// True for valid UTF-8 without control characters: text that can go on a page as it is
// (it may hold the unseen characters above, which printable_text() would write as escapes).
bool printable_utf8(std::string_view text);

}  // namespace kolmera
