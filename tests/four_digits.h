// Four significant digits in fixed notation, worked out apart from the program's own
// rounding: the C library's exponent form ("%.3e") gives the digits, its exponent says where
// the point goes.
#pragma once

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace kolmera::test {

inline std::string four_digits(double value) {
    if (value == 0) return "0";
    char text[32];
    std::snprintf(text, sizeof text, "%.3e", std::abs(value));
    const std::string digits = std::string(1, text[0]) + std::string(text + 2, 3);
    const int exponent = std::atoi(text + 6);
    std::string fixed;
    if (exponent < 0) fixed = "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    else if (exponent >= 3) fixed = digits + std::string(static_cast<std::size_t>(exponent - 3), '0');
    else fixed = digits.substr(0, static_cast<std::size_t>(exponent) + 1) + "." + digits.substr(static_cast<std::size_t>(exponent) + 1);
    return (value < 0 ? "-" : "") + fixed;
}

}  // namespace kolmera::test
