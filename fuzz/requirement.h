// What a fuzz target finds broken: one line on stderr naming the target and what broke,
// then abort, so that libFuzzer keeps the input that broke it.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace kolmera::fuzzing {

class Requirement {
public:
    explicit constexpr Requirement(const char* target) : target_(target) {}

    void operator()(bool holds, std::string_view what) const {
        if (holds) return;
        std::fprintf(stderr, "%s: %.*s\n", target_, static_cast<int>(what.size()), what.data());
        std::abort();
    }

private:
    const char* target_;
};

}  // namespace kolmera::fuzzing
