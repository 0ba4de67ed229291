#include "display/number_format.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace kolmera {
namespace {

// A magnitude as 16 significant decimal digits: digit i has the place value
// 10^(exponent - i).
struct Decimal {
    int digits[16] = {};
    int exponent = 0;
};

Decimal decimal_of(double magnitude) {
    Decimal d;
    if (magnitude == 0.0) return d;
    char text[32];
    std::snprintf(text, sizeof text, "%.15e", magnitude);  // d.ddddddddddddddde+XX
    int n = 0;
    // Stopping at the `e` keeps the exponent's digits out; one digit before the point and 15 after
    // it fill the array exactly.
    for (const char* c = text; *c && *c != 'e'; ++c)
        if (*c >= '0' && *c <= '9') d.digits[n++] = *c - '0';
    d.exponent = std::atoi(std::strchr(text, 'e') + 1);
    return d;
}

// Places outside the 16 digits read as 0, which supplies the zeros in front of a small number:
// 0.05 has exponent -2, so place 0 gives index -2 and a 0.
int digit_at_place(const Decimal& d, int place) {
    const int i = d.exponent - place;
    return (i >= 0 && i < 16) ? d.digits[i] : 0;
}

// One more in the last place of a row of decimal digits, carried leftwards; the row starts
// with a spare '0' that takes a carry out of all the others.
void round_up_last_place(std::string& digits) {
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
        if (*digit != '9') {
            ++*digit;
            return;
        }
        *digit = '0';
    }
}

// The magnitude rounded to `decimals` decimals, half away from zero: its integer digits
// (empty when below 1) and its decimals.
struct Rounded {
    std::string integer;
    std::string fraction;
};

Rounded round_to_decimals(const Decimal& d, int decimals) {
    const int top = d.exponent > 0 ? d.exponent : 0;
    // Places top .. -decimals, with one spare place in front for a carry.
    std::string digits(1, '0');
    for (int place = top; place >= -decimals; --place)
        digits += static_cast<char>('0' + digit_at_place(d, place));
    if (digit_at_place(d, -decimals - 1) >= 5) round_up_last_place(digits);
    Rounded r;
    const std::size_t integer_length = digits.size() - decimals;
    r.integer = digits.substr(0, integer_length);
    r.fraction = digits.substr(integer_length);
    const std::size_t first = r.integer.find_first_not_of('0');
    r.integer = first == std::string::npos ? "" : r.integer.substr(first);
    return r;
}

// "%", the sign position, `integer_places` - 1 digits, ".", the decimals and a two-digit
// exponent: the leading significant digits rounded half away from zero.
std::string exponential_form(const Decimal& d, bool negative, int integer_places,
                             int decimals) {
    const int before_point = integer_places - 1;
    const int significant = before_point + decimals;
    std::string digits(1, '0');
    for (int i = 0; i < significant; ++i) digits += static_cast<char>('0' + (i < 16 ? d.digits[i] : 0));
    int exponent = d.exponent;
    if (significant < 16 && d.digits[significant] >= 5) round_up_last_place(digits);
    if (digits[0] != '0') ++exponent;  // 9.99.. rounded up to 10.0..
    else digits.erase(0, 1);
    digits.resize(significant);
    exponent -= before_point - 1;  // the printed mantissa has before_point integer digits
    std::string out = "%";
    out += negative ? '-' : ' ';
    out += digits.substr(0, before_point);
    out += '.';
    out += digits.substr(before_point);
    char tail[16];
    std::snprintf(tail, sizeof tail, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    return out + tail;
}

}  // namespace

// The minus sign takes up an integer place. A value that fits is padded on the left, so 3.14159 in
// `##.##` gives " 3.14"; 0.5 in `#.#` gives "0.5", but -0.5 has no room for the zero and gives
// "-.5".
std::string format_field(float value, int integer_places, int decimals) {
    const bool negative = value < 0.0f;  // a negative zero counts as zero
    const Decimal d = decimal_of(std::fabs(double{value}));
    const Rounded r = round_to_decimals(d, decimals);
    const int needed = static_cast<int>(r.integer.size()) + (negative ? 1 : 0);
    std::string out;
    if (needed <= integer_places) {
        int spare = integer_places - needed;
        const bool zero_before_point = r.integer.empty() && spare > 0;  // only if there is room
        if (zero_before_point) --spare;
        out.append(static_cast<std::size_t>(spare), ' ');
        if (negative) out += '-';
        out += zero_before_point ? std::string("0") : r.integer;
    } else if (needed - integer_places <= 4) {
        // Up to four characters too many, all integer digits are kept behind a `%` and the field
        // grows: 123 in `#.#` gives "%123.0".
        out += '%';
        if (negative) out += '-';
        out += r.integer;
    } else {
        return exponential_form(d, negative, integer_places, decimals);
    }
    if (decimals > 0) {
        out += '.';
        out += r.fraction;
    }
    return out;
}

std::string fill_template(std::string_view tmpl, std::initializer_list<float> values) {
    std::string out;
    auto value = values.begin();
    std::size_t i = 0;
    while (i < tmpl.size()) {
        if (tmpl[i] != '#') {
            out += tmpl[i++];
            continue;
        }
        const std::size_t start = i;
        int integer_places = 0, decimals = 0;
        while (i < tmpl.size() && tmpl[i] == '#') ++integer_places, ++i;
        // A point belongs to the field only when another `#` follows, so a full stop after a field
        // stays plain text.
        if (i + 1 < tmpl.size() && tmpl[i] == '.' && tmpl[i + 1] == '#') {
            ++i;
            while (i < tmpl.size() && tmpl[i] == '#') ++decimals, ++i;
        }
        // Once the values run out, the remaining fields are copied as they stand; surplus values
        // are ignored.
        if (value == values.end()) {
            out += tmpl.substr(start, i - start);
            continue;
        }
        out += format_field(*value++, integer_places, decimals);
    }
    return out;
}

}  // namespace kolmera
