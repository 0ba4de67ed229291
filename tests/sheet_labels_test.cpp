// The strobe picture's exposure numbers, read back from the PDF and the SVG, stand clear of
// each other, of every circle and of the collision cross, in the scenarios that crowd them
// most: many exposures round the collision point, a heavy particle 2, a fast one. Each
// stands nearer its own circle than any other on every sheet of a class, and where it
// cannot on a single sheet, the page says so under the picture.
#include <gtest/gtest.h>

#include "sheet_reading.h"
#include "snapshot_command.h"

namespace kolmera {
namespace {

using namespace test;

TEST(SheetLabels, NoNumberOverlapsAnotherNumberACircleOrTheCross) {
    const char* const scenarios[] = {
        "--clock 43200 --keys enter,3*48",
        "--clock 28900", "--clock 29500", "--clock 30100", "--clock 30700", "--clock 31300", "--clock 31700",
        "--clock 43200 --keys enter,3*48,left*18",
        "--clock 43200 --keys enter,right*60",
        "--clock 1000 --keys enter,3*200,left*200",
        "--clock 1000 --keys enter,2*200 --exposures 25",
    };
    for (const char* options : scenarios) {
        const std::string pdf = temporary_file("labels", ".pdf");
        ASSERT_EQ(snapshot(std::string(options) + " --sheet " + pdf).status, 0) << options;
        EXPECT_GE(exposure_numbers_in(pdf).size(), 3u) << options << ": the numbers are read back";
        std::remove(pdf.c_str());
        const SheetReading r = read_sheet(options);
        ASSERT_TRUE(r.written) << options;
        EXPECT_EQ(r.overlaps.numbers, 0) << options;
        EXPECT_EQ(r.overlaps.circles, 0) << options;
        EXPECT_EQ(r.overlaps.cross, 0) << options;
        // Every number nearer another circle than its own is named under the picture.
        EXPECT_LE(r.nearness.nearer_other, r.marked) << options;
    }
}

TEST(SheetLabels, EveryNumberOfAClassStandsNearestItsOwnCircle) {
    for (const char* clock : {"--clock 43200", "--clock 5000 --second-build"}) {
        const std::vector<std::string> students = class_scenarios(std::string(clock) + " --class 30");
        ASSERT_EQ(students.size(), 30u) << clock;
        for (const std::string& options : students) {
            const SheetReading r = read_sheet(options);
            ASSERT_TRUE(r.written) << options;
            EXPECT_GE(r.nearness.numbers, 20) << options << ": the numbers are read back";
            EXPECT_EQ(r.nearness.nearer_other, 0) << options;
            EXPECT_EQ(r.marked, 0) << options;
            EXPECT_EQ(r.overlaps.total(), 0) << options;
        }
    }
}

// The reader takes a number's own circle as the one of its value it can stand for: two
// numbers of one value may trade circles, and both particles' circles at the collision
// point are one place; any other circle nearer counts, and 20 % nearer counts again.
TEST(SheetLabels, TheReaderCountsNumbersNearerAnotherCircle) {
    struct Case {
        const char* what;
        std::vector<WordBox> numbers;
        std::vector<Exposure> exposures;
        int nearer, much_nearer;
    };
    const std::vector<Exposure> row = {{{0, 0, 2}, 1, 1}, {{10, 0, 2}, 1, 2}, {{0, 20, 2}, 2, 1}};
    const Case cases[] = {
        {"beside its own circle", {{"1", -2, -9, 2, -3}}, row, 0, 0},
        {"between two, nearer its own", {{"1", 3, -3, 5, 3}}, row, 0, 0},             // 1 against 3
        {"between two, nearer the other", {{"1", 5.5, -3, 7.5, 3}}, row, 1, 1},       // 3.5 against 0.5
        {"between two, a little nearer the other", {{"1", 4.1, -3, 6.1, 3}}, row, 1, 0},  // 2.1 against 1.9
        {"the two 1s traded", {{"1", -2, 23, 2, 29}, {"1", -2, -9, 2, -3}}, row, 0, 0},
        {"the two 1s both by one circle", {{"1", -2, -9, 2, -3}, {"1", -2, 3, 2, 9}}, row, 1, 1},
        {"both at the collision point", {{"7", 3, -3, 5, 3}, {"7", -5, -3, -3, 3}},
         {{{0, 0, 2}, 1, 7}, {{0, 0, 1}, 2, 7}}, 0, 0},
    };
    for (const Case& c : cases) {
        const Nearness n = nearness_in(c.numbers, c.exposures);
        EXPECT_EQ(n.numbers, static_cast<int>(c.numbers.size())) << c.what;
        EXPECT_EQ(n.nearer_other, c.nearer) << c.what;
        EXPECT_EQ(n.much_nearer, c.much_nearer) << c.what;
    }
}

// The reader finds an overlap where there is one: two boxes that meet, a box on a circle's
// ring, a box on a cross's arm.
TEST(SheetLabels, TheReaderCountsEachKindOfOverlap) {
    const std::vector<WordBox> numbers = {{"1", 0, 0, 4, 6}, {"2", 3, 5, 7, 11}, {"3", 20, 0, 24, 6}};
    const std::vector<Circle> circles = {{-8, 3, 7.7}};
    const std::vector<Segment> cross = {{19, 7, 25, 1}};
    const Overlaps o = overlaps_in(numbers, circles, cross);
    EXPECT_EQ(o.numbers, 1);
    EXPECT_EQ(o.circles, 1);  // 8 points from the box: 7.7 and half the ring (0.43) reach it
    EXPECT_EQ(o.cross, 1);
}

}  // namespace
}  // namespace kolmera
