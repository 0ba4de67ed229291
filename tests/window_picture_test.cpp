// The picture as a window gets it: black bars and the whole picture at first and after a
// change of size or layout, then only the changed parts, at twice the size in a 1480 x 960
// window (the picture 1280 x 960, 100 pixels of bar either side).
#include "platform/picture/window_picture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/screen/palette.h"

namespace kolmera {
namespace {

constexpr int window_width = 1480, window_height = 960, bar = 100;
// The two layouts swap red and blue and leave green, so a full red or blue picture drawn with the
// wrong one shows up as the other colour.
constexpr ChannelMasks xrgb{0xff0000, 0x00ff00, 0x0000ff};
constexpr ChannelMasks xbgr{0x0000ff, 0x00ff00, 0xff0000};

struct Window {
    // The filler is none of the colours the tests draw, so a pixel that still holds it was not
    // written.
    std::vector<std::uint32_t> memory = std::vector<std::uint32_t>(window_width * window_height, 0x123456);
    // The pixels point into memory, so the Window must outlive them.
    WindowPixels pixels(const ChannelMasks& masks) { return {memory.data(), window_width, window_width, window_height, masks}; }
    std::uint32_t at(int x, int y) const { return memory[static_cast<std::size_t>(y) * window_width + x]; }
};

TEST(WindowPicture, DrawsAllOfItWithBlackBarsAtFirst) {
    Framebuffer fb;
    fb.fill(1);  // blue, 0x0000aa
    // The fill's changes are dropped and the draw gets an empty ChangedRegions: the whole picture
    // can come only from this being the first draw.
    fb.take_changes();
    Window window;
    WindowPicture picture;
    const auto drawn = picture.draw(fb, ChangedRegions{}, window.pixels(xrgb));
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].width, window_width);
    EXPECT_EQ(drawn[0].height, window_height);
    EXPECT_EQ(window.at(0, 0) & 0xffffff, 0u);
    EXPECT_EQ(window.at(bar - 1, 500) & 0xffffff, 0u);
    EXPECT_EQ(window.at(bar, 0), palette[1]);
    // The picture's last column is 1480 - 100 - 1 = 1379, which is 100 + 1280 - 1; column 1380
    // starts the right bar.
    EXPECT_EQ(window.at(window_width - bar - 1, window_height - 1), palette[1]);
    EXPECT_EQ(window.at(window_width - bar, 10) & 0xffffff, 0u);
}

TEST(WindowPicture, DrawsOnlyWhatChanged) {
    Framebuffer fb;
    Window window;
    WindowPicture picture;
    // This first draw covers everything and takes the changes so far, so the next one has nothing
    // left to do.
    picture.draw(fb, fb.take_changes(), window.pixels(xrgb));
    EXPECT_TRUE(picture.draw(fb, fb.take_changes(), window.pixels(xrgb)).empty()) << "nothing changed";

    std::fill(window.memory.begin(), window.memory.end(), 0x123456);  // so that a write shows
    fb.set(320, 240, 15);
    const auto drawn = picture.draw(fb, fb.take_changes(), window.pixels(xrgb));
    ASSERT_EQ(drawn.size(), 1u);
    // Picture pixel (320, 240) is window pixels 740 and 741 across, 480 and 481 down.
    EXPECT_LE(drawn[0].x, bar + 640);
    // Columns 740 and 741 must both be covered, so the right edge, which is exclusive, is at least
    // 742.
    EXPECT_GE(drawn[0].x + drawn[0].width, bar + 642);
    EXPECT_LE(drawn[0].width, 8) << "a few pixels around the one that changed";
    // The far corner of the 2 x 2 block, which stays unwritten if the pixel is not doubled.
    EXPECT_EQ(window.at(bar + 641, 481), palette[15]);
    EXPECT_EQ(window.at(0, 0), 0x123456u) << "the bars not drawn again";
}

TEST(WindowPicture, DrawsAllOfItAgainForANewSizeLayoutOrExposure) {
    struct Case {
        const char* name;
        int width;
        ChannelMasks masks;
        bool exposed;
    };
    // Each case changes one thing, so each cause must bring the full drawing by itself.
    for (const Case& c : {Case{"a new size", window_width - 8, xrgb, false}, Case{"a new layout", window_width, xbgr, false},
                          Case{"exposed", window_width, xrgb, true}}) {
        Framebuffer fb;
        fb.fill(4);  // red, 0xaa0000
        Window window;
        WindowPicture picture;
        picture.draw(fb, fb.take_changes(), window.pixels(xrgb));
        if (c.exposed) picture.redraw();
        WindowPixels pixels = window.pixels(c.masks);
        // Only the width shrinks, to 1472; rows in memory stay window_width apart, as at()
        // expects.
        pixels.width = c.width;
        // Nothing was set since the last take_changes, so the changes passed here cannot account
        // for a full drawing.
        const auto drawn = picture.draw(fb, fb.take_changes(), pixels);
        ASSERT_EQ(drawn.size(), 1u) << c.name;
        EXPECT_EQ(drawn[0].width, c.width) << c.name;
        EXPECT_EQ(drawn[0].height, window_height) << c.name;
        // Red 0xaa lands in the low byte under xbgr, giving 0x0000aa.
        const std::uint32_t red = c.masks == xbgr ? 0x0000aa : 0xaa0000;
        EXPECT_EQ(window.at(c.width / 2, window_height / 2) & 0xffffff, red) << c.name;
    }
}

}  // namespace
}  // namespace kolmera
