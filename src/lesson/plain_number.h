// A number written as a person writes it, for the answer page and for spreadsheet files:
// the shortest decimal form that reads back as the same single-precision value (so values
// equal as floats print equal, and 0.1f prints "0.1"), a leading zero before the decimal
// separator, never a negative zero, the exponent form ("1.5e+20") only where it is the
// shorter one. `decimal_separator` is '.' for the page, ',' for Dutch spreadsheets.
// Infinities and NaN print as "inf", "-inf" and "nan".
#pragma once

#include <string>

namespace kolmera {

std::string plain_number(float value, char decimal_separator = '.');

}  // namespace kolmera
