/*
 * Formats with std::to_chars, whose output does not depend on the locale, then swaps the point for
 * the caller's separator.
 */
#include "lesson/shortest_decimal.h"

#include <charconv>

namespace kolmera {

std::string shortest_decimal(float value, char separator) {
    if (value == 0) value = 0;  // -0 reads as 0
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    std::string out(text, end);
    for (char& c : out)
        if (c == '.') c = separator;
    return out;
}

}  // namespace kolmera
