// Numbers as a person writes them, beside the panel's templates and in spreadsheet files.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>

#include "lesson/plain_number.h"

namespace kolmera {
namespace {

struct PlainCase {
    float value;
    char separator;
    const char* written;
};

TEST(PlainNumber, WritesTheShortestFormThatReadsBack) {
    const PlainCase cases[] = {
        {0.1f, '.', "0.1"},
        {-0.0f, '.', "0"},
        {0.0f, ',', "0"},
        {-0.5f, '.', "-0.5"},
        {1.05f, ',', "1,05"},
        {-118.401f, '.', "-118.401"},
        {1000000.0f, '.', "1e+06"},
        {123456.7f, '.', "123456.7"},
        {-6e-8f, '.', "-6e-08"},
        {1.5e20f, ',', "1,5e+20"},
        {std::numeric_limits<float>::infinity(), '.', "inf"},
    };
    for (const PlainCase& c : cases) EXPECT_EQ(plain_number(c.value, c.separator), c.written) << c.written;
}

// Read back with the C library's own parser, every written value is the float it came from,
// and two floats one step apart never print alike.
TEST(PlainNumber, ReadsBackAsTheSameFloat) {
    for (float value : {0.1f, 1.0f / 3.0f, 2.0f / 3.0f, -118.4f, 3.14159265f, 1e-7f, 7777.777f, 16777215.0f}) {
        const float next = std::nextafter(value, 1e30f);
        EXPECT_EQ(std::strtof(plain_number(value).c_str(), nullptr), value) << plain_number(value);
        EXPECT_NE(plain_number(value), plain_number(next)) << plain_number(value);
    }
}

// Four significant digits as a teacher writes them, worked by hand: trailing zeros kept,
// no exponent, a rounding up into the next decade, and rounding noise below the fourth
// digit of the quantity's scale as 0.
TEST(FourSignificantDigits, WritesWhatATeacherWrites) {
    const struct {
        double value, scale;
        const char* written;
    } cases[] = {
        {0.4499999, 0, "0.4500"},       {0.54999995, 0, "0.5500"},     {1.0000001, 0, "1.000"},
        {0.054912508, 4.2, "0.05491"},  {-6.764052e-05, 0, "-0.00006764"}, {1.2327477e-07, 1, "0"},
        {-1.2e-08, 4.2, "0"},           {9.99996, 0, "10.00"},         {123456.7, 0, "123500"},
        {1.5e20, 0, "150000000000000000000"}, {0.0, 0, "0"},          {-2.5, 0, "-2.500"},
    };
    for (const auto& c : cases) EXPECT_EQ(four_significant_digits(c.value, c.scale).text, c.written) << c.written;
}

TEST(FourSignificantDigits, TotalsThatAgreeWithinTheRoundingPrintAsTheOneBefore) {
    const RoundedPair close = agreeing_totals(0.054915001, 0.054914999);  // 0.05492 and 0.05491 alone
    EXPECT_EQ(close.before, "0.05492");
    EXPECT_EQ(close.after, "0.05492");
    const RoundedPair apart = agreeing_totals(1.0, 0.9);
    EXPECT_EQ(apart.before, "1.000");
    EXPECT_EQ(apart.after, "0.9000");
    const RoundedPair from_zero = agreeing_totals(0.0, 0.3, 2.0);
    EXPECT_EQ(from_zero.after, "0.3000");
}

}  // namespace
}  // namespace kolmera
