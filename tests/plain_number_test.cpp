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

}  // namespace
}  // namespace kolmera
