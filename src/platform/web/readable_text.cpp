/*
 * Cuts the text into rows of fixed width, skips the blank ones and trims the rest at both ends;
 * empty or all-space input gives an empty string.
 */
#include "platform/web/readable_text.h"

namespace kolmera {

std::string readable_rows(std::string_view printed, int columns) {
    std::string text;
    // `columns` must be positive, or `start` would not advance.
    for (std::size_t start = 0; start < printed.size(); start += static_cast<std::size_t>(columns)) {
        const std::string_view row = printed.substr(start, static_cast<std::size_t>(columns));
        const std::size_t first = row.find_first_not_of(' ');
        if (first == std::string_view::npos) continue;
        if (!text.empty()) text += '\n';
        text += row.substr(first, row.find_last_not_of(' ') - first + 1);
    }
    return text;
}

}  // namespace kolmera
