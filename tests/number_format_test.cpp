// The number templates of the status panel.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <map>
#include <ostream>

#include "case_names.h"
#include "display/number_format.h"

namespace kolmera {
namespace {

struct FieldCase {
    int integer_places, decimals;
    float value;
    const char* printed;
};

void PrintTo(const FieldCase& c, std::ostream* os) {
    *os << test::case_name(c.value) << " in " << c.integer_places << "." << c.decimals;
}

// Two literals may be one float (9999999.5f is 10^7): the second of a name is numbered.
std::string field_case_name(const testing::TestParamInfo<FieldCase>& info) {
    static std::map<std::string, int> seen;  // in this list of cases
    if (info.index == 0) seen.clear();
    const FieldCase& c = info.param;
    std::string name = test::case_name(c.value) + "_in_" + std::to_string(c.integer_places) +
                       "_" + std::to_string(c.decimals);
    if (const int before = seen[name]++; before > 0) name += "_" + std::to_string(before + 1);
    return name;
}

class FieldFormat : public testing::TestWithParam<FieldCase> {};

TEST_P(FieldFormat, PrintsAsTheRulesSay) {
    const FieldCase& c = GetParam();
    EXPECT_EQ(format_field(c.value, c.integer_places, c.decimals), c.printed)
        << "value " << c.value << " in " << c.integer_places << "." << c.decimals;
}

INSTANTIATE_TEST_SUITE_P(
    Examples, FieldFormat,
    testing::Values(FieldCase{3, 4, 1.0f, "  1.0000"}, FieldCase{3, 4, 0.0f, "  0.0000"},
                    FieldCase{3, 4, -0.5f, " -0.5000"}, FieldCase{3, 4, 123.45678f, "123.4568"},
                    FieldCase{3, 4, -0.00001f, " -0.0000"},
                    FieldCase{3, 4, -99.99999f, "%-100.0000"},
                    FieldCase{3, 4, 1234.5f, "%1234.5000"},
                    FieldCase{3, 4, 1234567.0f, "%1234567.0000"},
                    FieldCase{3, 4, -1234567.0f, "%-12.3457E+05"},
                    FieldCase{3, 4, 12345678.0f, "% 12.3457E+06"},
                    FieldCase{1, 4, 0.8f, "0.8000"}, FieldCase{1, 4, -0.5f, "-.5000"},
                    FieldCase{1, 2, 0.25f, "0.25"}, FieldCase{1, 2, 10.0f, "%10.00"}),
    field_case_name);

INSTANTIATE_TEST_SUITE_P(
    EdgeCases, FieldFormat,
    testing::Values(
        // e stepped down to its lowest: a little below zero.
        FieldCase{1, 4, -1.6e-7f, "-.0000"},
        // the playback factor at its ends
        FieldCase{1, 2, 0.00005f / 0.0002f, "0.25"}, FieldCase{1, 2, 0.001f / 0.0002f, "5.00"},
        // negative zero is zero, not negative
        FieldCase{3, 4, -0.0f, "  0.0000"},
        // a negative component that rounds to zero
        FieldCase{3, 4, -0.00004f, " -0.0000"},
        // the field widens: four integer digits, or three and a sign
        FieldCase{3, 4, 999.99994f, "999.9999"}, FieldCase{3, 4, 1000.0f, "%1000.0000"},
        FieldCase{3, 4, -999.0f, "%-999.0000"}, FieldCase{3, 4, -99.0f, "-99.0000"},
        // exponential from eight integer digits on, seven when negative
        FieldCase{3, 4, 9999999.0f, "%9999999.0000"},
        FieldCase{3, 4, 10000000.0f, "% 10.0000E+06"},
        FieldCase{3, 4, -999999.0f, "%-999999.0000"},
        FieldCase{3, 4, -1000000.0f, "%-10.0000E+05"},
        // rounding pushes a value over the edge: into the whole-number form ...
        FieldCase{3, 4, 99.99996f, "100.0000"}, FieldCase{3, 4, -9.99996f, "-10.0000"},
        FieldCase{3, 4, -99.99996f, "%-100.0000"},
        FieldCase{1, 4, 9.99996f, "%10.0000"}, FieldCase{1, 2, 9.996f, "%10.00"},
        // ... into the exponential form, with the mantissa rounded up to the next power
        FieldCase{3, 4, 9999999.5f, "% 10.0000E+06"},
        FieldCase{3, 4, 99999992.0f, "% 10.0000E+07"},
        // the digits of the exact single-precision value decide
        FieldCase{1, 2, 0.125f, "0.13"}, FieldCase{1, 2, 0.115f, "0.12"},
        FieldCase{1, 2, 0.145f, "0.14"},
        FieldCase{3, 4, 2.71828f, "  2.7183"}, FieldCase{3, 4, -0.72112203f, " -0.7211"}),
    field_case_name);

TEST(TemplateFill, FillsFieldsInOrderAndKeepsEverythingElse) {
    EXPECT_EQ(fill_template("(vx1,vy1),m1 : (###.####,###.####),###.####   ", {1, 0, 1}),
              "(vx1,vy1),m1 : (  1.0000,  0.0000),  1.0000   ");
    EXPECT_EQ(fill_template("afspeelsnelheid: x #.##   ", {1.0f}), "afspeelsnelheid: x 1.00   ");
    EXPECT_EQ(fill_template("kolmerascoeff. : #.####   ", {1.0f}), "kolmerascoeff. : 1.0000   ");
    // A wide value moves the rest of the template to the right; nothing is cut off.
    EXPECT_EQ(fill_template("(###.####,###.####)", {-2000.0f, 3e8f}),
              "(%-2000.0000,% 30.0000E+07)");
    // A "." not followed by "#" is text.
    EXPECT_EQ(fill_template("x ##. end", {7.0f}), "x  7. end");
}

}  // namespace
}  // namespace kolmera
