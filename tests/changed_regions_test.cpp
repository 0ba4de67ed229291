// The framebuffer's record of changes covers every pixel that changed, in every kind of
// picture the program draws, and not much more; taking it starts a fresh one.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "headless_run.h"

namespace kolmera {
namespace {

// Pixels that differ between `before` and `after` and lie in none of the record's boxes.
long missed(const Framebuffer& before, const Framebuffer& after, const ChangedRegions& changes) {
    std::vector<PixelBox> boxes;
    changes.for_each_box([&](const PixelBox& b) { boxes.push_back(b); });
    long count = 0;
    constexpr int w = Framebuffer::width;
    for (int y = 0; y < Framebuffer::height; ++y) {
        const std::size_t row = static_cast<std::size_t>(y) * w;
        if (std::memcmp(&before.pixels[row], &after.pixels[row], w) == 0) continue;
        for (int x = 0; x < w; ++x) {
            if (before.pixels[row + x] == after.pixels[row + x]) continue;
            bool inside = false;
            for (const PixelBox& b : boxes) inside |= x >= b.left && x <= b.right && y >= b.top && y <= b.bottom;
            count += !inside;
        }
    }
    return count;
}

TEST(ChangedRegions, CoverEveryChangeOfTheIntroTheRestartsAndTheFrames) {
    test::Driver program;
    auto before = std::make_unique<Framebuffer>(program.program().framebuffer());
    program.program().take_changes();
    // The intro's blinking prompt, Enter, frames, a diagram, restarts by keys, a resume.
    const std::vector<Key> keys = {Key{}, keys::enter, Key{}, Key('3'), Key{}, keys::right, Key('x'), keys::space, keys::enter};
    long steps = 0;
    for (Key key : keys) {
        if (!key.empty()) program.keys().push(key);
        for (int i = 0; i < 5500 && !program.ended(); ++i) {
            program.step();
            const Framebuffer& now = program.program().framebuffer();
            ASSERT_EQ(missed(*before, now, program.program().take_changes()), 0) << "step " << steps << " after the pause " << static_cast<int>(program.program().last_pause());
            *before = now;
            ++steps;
        }
    }
}

TEST(ChangedRegions, HoldOnlyTheBandsOfWhatWasDrawnUntilTaken) {
    auto screen = std::make_unique<Screen>();
    screen->framebuffer().take_changes();
    EXPECT_TRUE(screen->framebuffer().take_changes().empty());

    screen->move_cursor(3, 11);
    screen->print("abc");  // row 3: pixel rows 32 to 47, columns 80 to 103
    std::vector<PixelBox> boxes;
    screen->framebuffer().changes.for_each_box([&](const PixelBox& b) { boxes.push_back(b); });
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], (PixelBox{80, 32, 103, 47}));

    screen->framebuffer().set(600, 400, 5);  // far from the text: a box of its own band
    boxes.clear();
    const ChangedRegions taken = screen->framebuffer().take_changes();
    taken.for_each_box([&](const PixelBox& b) { boxes.push_back(b); });
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[1], (PixelBox{600, 400, 600, 407}));
    EXPECT_TRUE(screen->framebuffer().take_changes().empty());

    screen->clear();
    boxes.clear();
    screen->framebuffer().take_changes().for_each_box([&](const PixelBox& b) { boxes.push_back(b); });
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], whole_screen);
}

}  // namespace
}  // namespace kolmera
