// The names of a class, read from a text file: one name a line, UTF-8 (a byte order mark at
// the start and a carriage return at a line's end are dropped, and so are the spaces round a
// name), blank lines ignored.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace kolmera {

inline constexpr std::size_t most_class_list_bytes = 1000000;

// 1 to `most` names; nothing, with `error` saying why in one line, for a file that cannot be
// read, is larger than most_class_list_bytes (read no further), holds no name or more than
// `most`, or a line that is not UTF-8 text or holds a character no sheet can print
// (lesson/name_characters.h).
std::optional<std::vector<std::string>> read_class_names(const std::string& path, int most, std::string& error);

}  // namespace kolmera
