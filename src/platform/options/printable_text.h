// User text (an option, a key name, a file name) as a message may echo it to a terminal:
// valid UTF-8 printable characters stay as they are; control characters (C0, DEL, C1)
// and bytes that are not valid UTF-8 are written as escapes, `\e`, `\n`, `\x1b`, `\xff`,
// so that no echoed text can move the cursor, set a title or change the terminal's mode.
#pragma once

#include <string>
#include <string_view>

namespace kolmera {

std::string printable_text(std::string_view text);

}  // namespace kolmera
