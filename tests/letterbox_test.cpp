/*
 * Checks how a 4:3 picture is fitted into a window: its place and size, and the whole-number
 * enlargement, which the largest texture size limits.
 */
#include "platform/picture/letterbox.h"

#include <gtest/gtest.h>

namespace kolmera {
namespace {

struct LetterboxCase {
    int width, height;
    Letterbox expected;
};

// At 800 x 500 the height decides: 500 * 4 / 3 rounds to 667, and the 133 spare columns leave 66
// at the left. The enlargement rounds up, so 500 / 480 gives 2.
TEST(Letterbox, CentresTheLargest4To3PictureAndEnlargesByTheNextWholeNumber) {
    const LetterboxCase cases[] = {
        {640, 480, {0, 0, 640, 480, 1}},
        {1280, 960, {0, 0, 1280, 960, 2}},
        {1280, 1024, {0, 32, 1280, 960, 2}},  // bars above and below
        {1600, 900, {200, 0, 1200, 900, 2}},  // bars at either side, 1.875 times
        {1920, 1080, {240, 0, 1440, 1080, 3}},  // 2.25 times: 3 then scaled down
        {1920, 1200, {160, 0, 1600, 1200, 3}},
        {3840, 2160, {480, 0, 2880, 2160, 5}},
        {800, 500, {66, 0, 667, 500, 2}},
        {320, 240, {0, 0, 320, 240, 1}},  // smaller than the picture
        {1, 1000, {0, 499, 1, 1, 1}},
    };
    for (const LetterboxCase& c : cases) {
        // The limit of 16384 plays no part here: the largest enlargement, 5, needs 3200 pixels
        // across.
        const Letterbox box = letterbox_for(c.width, c.height, 16384);
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        EXPECT_EQ(box.x, c.expected.x);
        EXPECT_EQ(box.y, c.expected.y);
        EXPECT_EQ(box.width, c.expected.width);
        EXPECT_EQ(box.height, c.expected.height);
        EXPECT_EQ(box.whole_scale, c.expected.whole_scale);
    }
}

TEST(Letterbox, KeepsTheEnlargementWithinTheLargestTexture) {
    // Three times 640 is 1920 and fits in 2048, while four times is 2560. The enlargement stays at
    // least 1, even for a limit below 640.
    EXPECT_EQ(letterbox_for(3840, 2160, 2048).whole_scale, 3);
    EXPECT_EQ(letterbox_for(3840, 2160, 640).whole_scale, 1);
    EXPECT_EQ(letterbox_for(3840, 2160, 100).whole_scale, 1);
}

TEST(Letterbox, AWindowOfNoSizeGetsNoPicture) {
    for (const auto& [w, h] : {std::pair{0, 0}, std::pair{0, 480}, std::pair{-5, 100}}) {
        const Letterbox box = letterbox_for(w, h, 4096);
        EXPECT_EQ(box.width, 0);
        EXPECT_EQ(box.height, 0);
    }
}

}  // namespace
}  // namespace kolmera
