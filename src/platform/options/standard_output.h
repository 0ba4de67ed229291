// The end of a program's printing on standard output (--help, --version, --text, --state):
// what it printed must have reached its reader, as a careful Unix tool sees to.
#pragma once

#include <string_view>

namespace kolmera {

// Flushes standard output: 0 when all of it was written; 1 when it could not be, after one
// line on stderr naming `program` and the reason ("No space left on device"). A reader that
// has gone (a closed pipe) gets no line: the program ends quietly with 1.
int end_standard_output(std::string_view program);

}  // namespace kolmera
