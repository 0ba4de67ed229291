// A single-precision value as a person writes it: the shortest decimal that reads back as
// the same float, with a leading zero, never a negative zero, and `separator` as the
// decimal sign ('.' on the sheets, ',' for spreadsheets set to Dutch).
#pragma once

#include <string>

namespace kolmera {

std::string shortest_decimal(float value, char separator = '.');

}  // namespace kolmera
