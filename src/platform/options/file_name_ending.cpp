/*
 * Compares the tail of a name byte by byte, lowering only the name's letters, so a capital in the
 * ending never matches.
 */
#include "platform/options/file_name_ending.h"

namespace kolmera {

bool ends_with_ignoring_case(std::string_view name, std::string_view ending) {
    // Also keeps the subtraction below from wrapping.
    if (name.size() <= ending.size()) return false;
    const std::string_view end = name.substr(name.size() - ending.size());
    for (std::size_t i = 0; i < end.size(); ++i) {
        const char c = end[i] >= 'A' && end[i] <= 'Z' ? static_cast<char>(end[i] - 'A' + 'a') : end[i];
        if (c != ending[i]) return false;
    }
    return true;
}

}  // namespace kolmera
