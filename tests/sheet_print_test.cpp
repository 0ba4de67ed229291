// The strobe picture as a copier in text mode prints it, from the PDF rendered in grey and
// cut at 50 %: particle 2's circles keep dark marks inside, and a particle too small to
// show at the picture's scale is drawn 1.5 mm across, its size to scale under the picture.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <regex>

#include "sheet_reading.h"
#include "snapshot_command.h"

namespace kolmera {
namespace {

using namespace test;

struct Sheet {
    std::string text;
    std::vector<Exposure> exposures;
};

Sheet sheet_of(const std::string& options) {
    const std::string pdf = temporary_file("copy", ".pdf"), svg = temporary_file("copy", ".svg");
    Sheet sheet;
    EXPECT_EQ(snapshot(options + " --sheet " + pdf).status, 0) << options;
    EXPECT_EQ(snapshot(options + " --sheet " + svg).status, 0) << options;
    sheet.text = std::regex_replace(run_command("pdftotext -f 1 -l 1 " + pdf + " -").out, std::regex(R"(\s+)"), " ");
    sheet.exposures = exposures_in(read_file(svg), sheet.text);
    std::remove(pdf.c_str());
    std::remove(svg.c_str());
    return sheet;
}

constexpr double pt_per_mm = 72 / 25.4;

TEST(SheetPrint, ParticleTwoKeepsItsFillThroughAThresholdCopy) {
    for (const char* options : {"--clock 43200", "--clock 20000", "--clock 43200 --keys enter,3*10"}) {
        const SheetReading r = read_sheet(options, true);
        ASSERT_GT(r.copy.inside, 100) << options;
        EXPECT_GT(r.copy.dark, r.copy.inside / 5) << options << ": " << r.copy.dark << " of " << r.copy.inside << " points dark";
    }
}

std::string two_decimals(double mm) {
    char digits[32];
    return std::string(digits, std::to_chars(digits, digits + 32, mm, std::chars_format::fixed, 2).ptr);
}

// Particle 1's diameter to scale, from the scenario's radius and the scale the page gives.
double diameter_to_scale_mm(const std::string& options, const std::string& text) {
    const std::string state = snapshot(options + " --state").out;
    std::smatch scale;
    if (!std::regex_search(text, scale, std::regex(R"(1 cm = ([0-9.]+) eenhe)"))) return NAN;
    return 2 * std::stod(state_value(state, "r")) / std::stod(scale[1]) * 10;
}

TEST(SheetPrint, ACircleTooSmallToShowIsDrawnAMillimetreAndAHalfAcross) {
    struct Case {
        const char* options;
        bool larger;  // particle 1 under 1.5 mm across to scale
    };
    for (const Case& c : {Case{"--clock 43200 --keys enter,3*48", true}, Case{"--clock 20000", false}}) {
        const Sheet sheet = sheet_of(c.options);
        const double to_scale = diameter_to_scale_mm(c.options, sheet.text);
        ASSERT_EQ(to_scale < 1.5, c.larger) << c.options << ": " << to_scale << " mm";
        int rings = 0;
        for (const Exposure& e : sheet.exposures) {
            if (e.particle != 1) continue;
            ++rings;
            EXPECT_NEAR(2 * e.ring.radius / pt_per_mm, c.larger ? 1.5 : to_scale, 0.01) << c.options;
        }
        EXPECT_GE(rings, 3) << c.options;
        const std::string line = "Deeltje 1 is 1.50 mm breed getekend; op schaal " + two_decimals(to_scale) + " mm.";
        EXPECT_EQ(sheet.text.find(line) != std::string::npos, c.larger) << c.options << "\n" << sheet.text;
        EXPECT_EQ(sheet.text.find("breed getekend") != std::string::npos, c.larger) << c.options;
    }
}

}  // namespace
}  // namespace kolmera
