/*
 * Turns numbers into text in three ways: the shortest form that reads back as the same float, the
 * panel's field without its padding, and four significant digits for the pages. The last also
 * returns the unit of its final digit, which agreeing_totals uses to decide whether two totals
 * count as equal.
 */
#include "lesson/plain_number.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "display/number_format.h"

namespace kolmera {

namespace {

// The power of ten of the leading digit: 2 for 123, -1 for 0.45. Zero has no logarithm, so callers
// rule it out first.
int decade(double value) { return static_cast<int>(std::floor(std::log10(std::abs(value)))); }

// `value` rounded to `decimals` decimals (fewer than none: to tens, hundreds, ...).
std::string fixed(double value, int decimals) {
    // With -1 decimals 12345 is divided by 10, rounded to 1235 and written as 12350.
    if (decimals < 0) {
        const double step = std::pow(10.0, -decimals);
        value = std::round(value / step) * step;
    }
    char text[400];
    std::snprintf(text, sizeof text, "%.*f", std::max(decimals, 0), value);
    return text;
}

}  // namespace

std::string plain_number(float value, char decimal_separator) {
    if (value == 0.0f) value = 0.0f;  // -0 is written as 0
    char text[48];
    const std::to_chars_result end = std::to_chars(text, text + sizeof text, value);
    std::string written(text, end.ptr);
    std::replace(written.begin(), written.end(), '.', decimal_separator);
    return written;
}

std::string in_field(float value, int integer_places, int decimals) {
    const std::string field = format_field(value, integer_places, decimals);
    return field.substr(field.find_first_not_of(' '));
}

RoundedNumber four_significant_digits(double value, double scale) {
    // Half a unit in the fourth digit of scale: for scale 1 this is 0.0005, so 0.0004 becomes "0"
    // with unit 0.001.
    const double least = scale > 0 ? 0.5 * std::pow(10.0, decade(scale) - 3) : 0.0;
    if (value == 0.0 || std::abs(value) < least) return {"0", 2 * least};
    // 0.45 has decade -1, so it gets 4 decimals: "0.4500".
    int decimals = 3 - decade(value);
    std::string text = fixed(value, decimals);
    // 9.9996 rounds to 10.00: one decimal fewer keeps four digits.
    if (std::abs(std::strtod(text.c_str(), nullptr)) >= std::pow(10.0, 4 - decimals) * (1 - 1e-12))
        text = fixed(value, --decimals);
    return {text, std::pow(10.0, -decimals)};
}

RoundedPair agreeing_totals(double before, double after, double scale) {
    const RoundedNumber first = four_significant_digits(before, scale);
    if (std::abs(after - before) <= first.unit / 2) return {first.text, first.text};
    return {first.text, four_significant_digits(after, scale).text};
}

}  // namespace kolmera
