// The strobe picture's exposure numbers, read back from the PDF and the SVG, stand clear of
// each other, of every circle and of the collision cross, in the scenarios that crowd them
// most: many exposures round the collision point, a heavy particle 2, a fast one.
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
        const Overlaps o = sheet_overlaps(options);
        EXPECT_EQ(o.numbers, 0) << options;
        EXPECT_EQ(o.circles, 0) << options;
        EXPECT_EQ(o.cross, 0) << options;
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
