// How a program ends when its own code runs out of memory (a std::bad_alloc caught where
// main returns): one line on stderr, "kolmera-snapshot: out of memory", and status 1.
#pragma once

#include <string_view>

namespace kolmera {

int end_out_of_memory(std::string_view program);

}  // namespace kolmera
