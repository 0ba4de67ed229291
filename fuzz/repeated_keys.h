// The keys the fuzz target's repeated presses pick from (operations 92 to 9f, then the
// key's index): every key the program binds, in the order of its table, then some that
// step nothing. The dictionary names each of them.
#pragma once

#include <array>
#include <cstddef>

#include "control/bound_keys.h"

namespace kolmera::fuzzing {

inline constexpr Key unbound_repeated_keys[] = {keys::enter, Key('K'), keys::home, Key('\0')};

inline constexpr auto repeated_keys = [] {
    std::array<Key, std::size(bound_keys) + std::size(unbound_repeated_keys)> all{};
    std::size_t n = 0;
    for (const BoundKey& bound : bound_keys) all[n++] = bound.key;
    for (Key key : unbound_repeated_keys) all[n++] = key;
    return all;
}();
static_assert(repeated_keys.size() == 16, "a repeated press picks its key with four bits");

}  // namespace kolmera::fuzzing
