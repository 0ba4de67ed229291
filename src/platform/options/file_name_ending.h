// A file name's ending as the options read it: the kind of file a name asks for, whatever
// the case of its letters (".PDF" as ".pdf").
#pragma once

#include <string_view>

namespace kolmera {

// True when `name` ends in `ending` (given in lower case), ignoring the case of ASCII
// letters, and holds more than the ending alone.
bool ends_with_ignoring_case(std::string_view name, std::string_view ending);

}  // namespace kolmera
