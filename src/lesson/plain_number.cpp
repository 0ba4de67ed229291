/*
 * Formats a float with std::to_chars and then swaps the point for the requested separator, so 0.5
 * with ',' becomes "0,5".
 */
#include "lesson/plain_number.h"

#include <algorithm>
#include <charconv>

namespace kolmera {

std::string plain_number(float value, char decimal_separator) {
    if (value == 0.0f) value = 0.0f;  // -0 is written as 0
    char text[48];
    const std::to_chars_result end = std::to_chars(text, text + sizeof text, value);
    std::string written(text, end.ptr);
    std::replace(written.begin(), written.end(), '.', decimal_separator);
    return written;
}

}  // namespace kolmera
