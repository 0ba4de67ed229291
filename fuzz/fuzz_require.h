// What a fuzz target holds of the code it drives: a broken rule is named on stderr after the
// target's name and aborts, so that libFuzzer keeps the input that broke it. Each target
// defines its name, `kolmera::fuzzing::target_name`.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace kolmera::fuzzing {

extern const char* const target_name;

inline void require(bool holds, std::string_view rule) {
    if (holds) return;
    std::fprintf(stderr, "%s: %.*s\n", target_name, static_cast<int>(rule.size()), rule.data());
    std::abort();
}

}  // namespace kolmera::fuzzing
