// Names of parameterised test cases as ctest lists them: letters, digits and underscores
// only, so that every name can be given to `ctest -R` as it is.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace kolmera::test {

// "enter,-*3" as "enter_minus_times3", "-1.6e-07" as "minus1_6eminus07".
inline std::string case_name(std::string_view text) {
    std::string name;
    for (char c : text) {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) name += c;
        else if (c == '-') name += "minus";
        else if (c == '+') name += "plus";
        else if (c == '*') name += "_times";
        else if (name.empty() || name.back() != '_') name += '_';
    }
    return name.empty() ? "empty" : name;
}

// A float with all the digits that tell it from its neighbours.
inline std::string case_name(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", double{value});
    return case_name(std::string_view(text));
}

}  // namespace kolmera::test
