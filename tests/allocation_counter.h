// Counts the allocations a test binary makes through operator new, so that a test can say
// what part of the program allocates and when.
#pragma once

#include <atomic>
#include <cstdint>

namespace kolmera::test {

std::uint64_t allocations_so_far();

}  // namespace kolmera::test
