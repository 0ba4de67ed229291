// The text the screen shows, as the page offers it to a screen reader beside the picture:
// the rows that hold text, in order, each without the spaces that only place it on the
// screen. The characters are the program's own, as it printed them (Screen::printed_at).
#pragma once

#include <string>
#include <string_view>

namespace kolmera {

// `printed` holds rows of `columns` characters; the result, its rows with text, one line each
// ("\n" between them).
std::string readable_rows(std::string_view printed, int columns);

}  // namespace kolmera
