// A number written as a person writes it, for the answer page and for spreadsheet files:
// the shortest decimal form that reads back as the same single-precision value (so values
// equal as floats print equal, and 0.1f prints "0.1"), a leading zero before the decimal
// separator, never a negative zero, the exponent form ("1.5e+20") only where it is the
// shorter one. `decimal_separator` is '.' for the page, ',' for Dutch spreadsheets.
// Infinities and NaN print as "inf", "-inf" and "nan".
//
// For the pages, a computed value rounded as a teacher writes it: four significant digits,
// trailing zeros kept ("0.4500", "1.000", "0.05491"), never the exponent form, and "0" for a
// value too small to show in the four significant digits of the quantity it belongs to
// (`scale`: a sum's largest term, a vector's length, 1 for a share), which is rounding noise.
#pragma once

#include <string>

namespace kolmera {

std::string plain_number(float value, char decimal_separator = '.');

struct RoundedNumber {
    std::string text;
    double unit;  // one in the last digit written: 0.0001 for "0.4500"
};

// A value in the panel's field "###.####" (or another), without its leading spaces.
std::string in_field(float value, int integer_places = 3, int decimals = 4);

// `value` finite; `scale` 0 where the value is its own scale.
RoundedNumber four_significant_digits(double value, double scale = 0.0);

// Totals before and after: both as the value before where they agree within its rounding.
struct RoundedPair {
    std::string before, after;
};
RoundedPair agreeing_totals(double before, double after, double scale = 0.0);

}  // namespace kolmera
