#include "display/number_format.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace kolmera {
namespace {

// A magnitude as 16 significant decimal digits: digit i has the place value
// 10^(exponent - i).
struct Decimal {
    int digits[16] = {};
    int exponent = 0;
};

// Multiplies the whole number `digits` (decimal, the least significant first) from place
// `from` on by `factor`, and adds `carry` at that place.
void multiply_add(std::vector<std::uint8_t>& digits, int factor, std::size_t from, int carry) {
    for (std::size_t i = from; i < digits.size() && (carry > 0 || factor != 1); ++i) {
        const int value = digits[i] * factor + carry;
        digits[i] = static_cast<std::uint8_t>(value % 10);
        carry = value / 10;
    }
    if (carry > 0) digits.push_back(static_cast<std::uint8_t>(carry));
}

// The magnitude's exact decimal digits rounded half to even, as printf's "%.15e" rounds them,
// without printf: in the page its floating-point formatting would be a tenth of the download.
Decimal decimal_of(double magnitude) {
    Decimal d;
    if (magnitude == 0.0) return d;
    // magnitude = whole * 2^power exactly: its digits are those of the whole number
    // whole * 2^power, or for a negative power those of whole * 5^-power times 10^power.
    int power = 0;
    const double fraction = std::frexp(magnitude, &power);
    auto whole = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
    power -= 53;
    for (; whole % 2 == 0; whole /= 2) ++power;
    std::vector<std::uint8_t> digits;
    for (; whole > 0; whole /= 10) digits.push_back(static_cast<std::uint8_t>(whole % 10));
    for (int i = 0; i < std::abs(power); ++i) multiply_add(digits, power > 0 ? 2 : 5, 0, 0);
    if (digits.size() > 16) {
        const std::size_t kept = digits.size() - 16;  // the place of the last digit kept
        const int next = digits[kept - 1];
        const bool more = std::any_of(digits.begin(), digits.begin() + static_cast<std::ptrdiff_t>(kept - 1),
                                      [](std::uint8_t digit) { return digit != 0; });
        if (next > 5 || (next == 5 && (more || digits[kept] % 2 == 1))) multiply_add(digits, 1, kept, 1);
    }
    const int top = static_cast<int>(digits.size()) - 1;
    d.exponent = top + std::min(power, 0);
    for (int i = 0; i < 16 && i <= top; ++i) d.digits[i] = digits[static_cast<std::size_t>(top - i)];
    return d;
}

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
    out += exponent < 0 ? "E-" : "E+";
    const std::string power = std::to_string(std::abs(exponent));
    if (power.size() < 2) out += '0';
    return out + power;
}

}  // namespace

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
        if (i + 1 < tmpl.size() && tmpl[i] == '.' && tmpl[i + 1] == '#') {
            ++i;
            while (i < tmpl.size() && tmpl[i] == '#') ++decimals, ++i;
        }
        if (value == values.end()) {
            out += tmpl.substr(start, i - start);
            continue;
        }
        out += format_field(*value++, integer_places, decimals);
    }
    return out;
}

}  // namespace kolmera
