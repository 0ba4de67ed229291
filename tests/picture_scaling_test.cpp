// Where each screen pixel takes its colour from, worked out by hand for a few sizes: the
// picture enlarged by a whole number with nearest pixels, then scaled linearly, as a texture
// sampler does it (sample at the pixel's centre, blend the two nearest enlarged pixels).
#include "platform/picture/picture_scaling.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace kolmera {
namespace {

struct SampleCase {
    const char* name;
    int whole_scale, size, index;
    Sample expected;
};
void PrintTo(const SampleCase& c, std::ostream* out) { *out << c.name; }

class Samples : public ::testing::TestWithParam<SampleCase> {};

TEST_P(Samples, BlendTheTwoNearestEnlargedPixels) {
    const SampleCase& c = GetParam();
    const Sample s = samples_for(640, c.whole_scale, c.size)[static_cast<std::size_t>(c.index)];
    EXPECT_EQ(s.first, c.expected.first);
    EXPECT_EQ(s.second, c.expected.second);
    EXPECT_EQ(s.weight, c.expected.weight);
}

// 1440 screen pixels from 1920 enlarged ones (3 times 640): screen pixel i samples the
// enlarged picture at (i + 0.5) * 4 / 3 - 0.5.
INSTANTIATE_TEST_SUITE_P(
    Sizes, Samples,
    ::testing::Values(SampleCase{"exactly_twice_the_first", 2, 1280, 0, {0, 0, 0}},
                      SampleCase{"exactly_twice_the_last", 2, 1280, 1279, {639, 639, 0}},
                      SampleCase{"exactly_twice_the_middle", 2, 1280, 701, {350, 350, 0}},
                      SampleCase{"two_and_a_quarter_first_pure", 3, 1440, 0, {0, 0, 0}},
                      SampleCase{"two_and_a_quarter_second_pure", 3, 1440, 1, {0, 0, 0}},
                      // u = 2.8333: enlarged pixels 2 and 3, picture pixels 0 and 1, 5/6 of the second
                      SampleCase{"two_and_a_quarter_edge", 3, 1440, 2, {0, 1, 213}},
                      // u = 4.1667: enlarged pixels 4 and 5, both picture pixel 1
                      SampleCase{"two_and_a_quarter_after_the_edge", 3, 1440, 3, {1, 1, 0}},
                      // u = 1918.8333: the last two enlarged pixels, both picture pixel 639
                      SampleCase{"two_and_a_quarter_last", 3, 1440, 1439, {639, 639, 0}},
                      // the picture's own size: every pixel its own
                      SampleCase{"own_size", 1, 640, 123, {123, 123, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

// Scaling a part of the picture leaves the screen exactly as scaling all of it would, as
// long as the part covers every picture pixel that changed: wherever the part lies against
// the enlarged pixels' edges.
TEST(PictureScaler, APartScaledOverAnOldPictureGivesTheWholeNewOne) {
    constexpr int w = Framebuffer::width, h = Framebuffer::height;
    for (const auto& [width, height] : {std::pair{1920, 1080}, std::pair{800, 500}, std::pair{1600, 1200}}) {
        PictureScaler scaler;
        scaler.set_box(letterbox_for(width, height, 16384));
        for (int offset = 0; offset < 9; ++offset) {
            SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height) + " offset " + std::to_string(offset));
            auto picture = std::make_unique<std::array<std::uint32_t, w * h>>();
            picture->fill(0x000000);
            std::vector<std::uint32_t> partly(static_cast<std::size_t>(width) * height, 0);
            scaler.scale(picture->data(), whole_screen, {partly.data(), width});
            // A white square with a red column, then only its part scaled again.
            const PixelBox part{100 + offset, 50 + offset, 111 + offset, 61 + offset};
            for (int y = part.top; y <= part.bottom; ++y)
                for (int x = part.left; x <= part.right; ++x)
                    (*picture)[y * w + x] = x == part.left + 5 ? 0xFF0000 : 0xFFFFFF;
            const ScreenRect rect = scaler.scale(picture->data(), part, {partly.data(), width});
            std::vector<std::uint32_t> whole(partly.size(), 0);
            scaler.scale(picture->data(), whole_screen, {whole.data(), width});
            EXPECT_TRUE(whole == partly);
            EXPECT_LT(static_cast<long>(rect.width) * rect.height, static_cast<long>(width) * height / 100);
        }
    }
}

}  // namespace
}  // namespace kolmera
