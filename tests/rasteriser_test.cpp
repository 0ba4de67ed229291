// Circles and lines clipped to the screen: exactly the pixels an unbounded screen would
// show, whatever lies off the screen, in work that does not grow with the distance.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <set>
#include <utility>

#include "platform/screen/rasteriser.h"

namespace kolmera {
namespace {

using Pixels = std::set<std::pair<std::int64_t, std::int64_t>>;

// Collects the coordinates holding exactly this colour, so a comparison ignores the order in which
// pixels were set. The colour must differ from the blank screen's, or the untouched pixels would
// count too.
Pixels on_screen(const Framebuffer& fb, int colour) {
    Pixels p;
    for (int y = 0; y < Framebuffer::height; ++y)
        for (int x = 0; x < Framebuffer::width; ++x)
            if (fb.at(x, y) == colour) p.insert({x, y});
    return p;
}

// The textbook line on an unbounded plane: every step from the first end to the last.
Pixels unbounded_line(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1) {
    Pixels p;
    // The longer axis advances by one pixel a step and the shorter follows by the error term, so
    // the line has steps + 1 pixels. Equal lengths count as x-major.
    const std::int64_t adx = std::llabs(x1 - x0), ady = std::llabs(y1 - y0);
    const std::int64_t sx = x1 >= x0 ? 1 : -1, sy = y1 >= y0 ? 1 : -1;
    const bool x_major = adx >= ady;
    const std::int64_t steps = x_major ? adx : ady, rise = x_major ? ady : adx;
    // Starting at half a pixel makes the offset round to the nearest, with a tie going to the side
    // of the second end. From (10, 21) to (31, 20) steps is 21 and err starts at 21, gaining 2 a
    // step. It reaches 43 after the pixel at x = 20, so x = 21 is the first on row 20.
    std::int64_t err = steps, offset = 0;  // err / (2 steps) is the fraction of a pixel
    for (std::int64_t k = 0; k <= steps; ++k) {
        const std::int64_t x = x_major ? x0 + sx * k : x0 + sx * offset;
        const std::int64_t y = x_major ? y0 + sy * offset : y0 + sy * k;
        // Only the recording is limited to the screen. The stepping runs on outside it, so the
        // error term enters the screen with the value it has on the whole line.
        if (x >= 0 && x < Framebuffer::width && y >= 0 && y < Framebuffer::height) p.insert({x, y});
        err += 2 * rise;
        // One subtraction is enough, because rise is never more than steps and err was below 2 *
        // steps before the addition. For a single point steps is 0 and this moves the offset, but
        // the loop ends before it is used.
        if (err >= 2 * steps) err -= 2 * steps, ++offset;
    }
    return p;
}

TEST(Lines, PartlyOnScreenDrawExactlyTheUnboundedPixels) {
    // Some rows sit on a tie or just miss. From (100, -3000) to (101, 3000) the half pixel falls
    // exactly on row 0, so every visible pixel is in column 101. The line from (-7, 3) to (12, -9)
    // spans the top left corner by its bounds yet sets nothing on the screen, and the last row
    // lies wholly outside, so both sets must be empty.
    const std::int64_t ends[][4] = {
        {-300, -200, 900, 700},   {320, 240, 5000, 251},   {-4000, 100, 4000, 380},
        {700, -50, -90, 530},     {10, 10, 630, 470},      {-1, -1, 640, 480},
        {639, 0, 0, 479},         {100, -3000, 101, 3000}, {-2000, 479, 3000, 478},
        {320, 240, 320, 240},     {-7, 3, 12, -9},         {5000, 5000, 6000, 6000},
    };
    for (const auto& e : ends) {
        auto fb = std::make_unique<Framebuffer>();
        draw_line(*fb, double(e[0]), double(e[1]), double(e[2]), double(e[3]), 7);
        EXPECT_EQ(on_screen(*fb, 7), unbounded_line(e[0], e[1], e[2], e[3]))
            << e[0] << "," << e[1] << " to " << e[2] << "," << e[3];
    }
}

TEST(Lines, EndsAreRoundedToTheNearestPixelAndBothDrawn) {
    auto fb = std::make_unique<Framebuffer>();
    // The four ends cover both sides of a half: 10.4 becomes 10, 20.5 becomes 21, 30.6 becomes 31
    // and 20.49 becomes 20.
    draw_line(*fb, 10.4, 20.5, 30.6, 20.49, 9);
    EXPECT_EQ(on_screen(*fb, 9), unbounded_line(10, 21, 31, 20));
    EXPECT_EQ(fb->at(10, 21), 9);
    EXPECT_EQ(fb->at(31, 20), 9);
}

TEST(Lines, FromFarOutsideThroughTheScreenCostOnlyTheVisiblePart) {
    // Stepping through 2e10 pixels would make the test crawl, so the clipping has to find the
    // visible part by arithmetic. The 1e300 ends do not even fit a 64-bit integer and must be
    // clipped before any conversion.
    const double far = 1e10;  // about what the fastest particle 2 reaches, in pixels
    struct Case {
        double x0, y0, x1, y1;
    } cases[] = {{-far, 240, far, 240}, {-far, -far, far, far}, {320, 240, -far, far * 0.37},
                 {1e15, 1e15, -1e15, -1e15}, {-1e300, 240, 1e300, 240}};
    for (const Case& c : cases) {
        auto fb = std::make_unique<Framebuffer>();
        draw_line(*fb, c.x0, c.y0, c.x1, c.y1, 14);
        const std::size_t drawn = on_screen(*fb, 14).size();
        EXPECT_GT(drawn, 0u);
        // A line sets at most one pixel for each step of its longer axis, so 640 columns bound the
        // flat lines and the diagonals, and 480 rows the steep ones.
        EXPECT_LE(drawn, 640u) << c.x0 << "," << c.y0;
    }
    auto fb = std::make_unique<Framebuffer>();
    draw_line(*fb, -far, 240, far, 240, 14);
    for (int x = 0; x < 640; ++x) EXPECT_EQ(fb->at(x, 240), 14);
}

TEST(Lines, BillionsOfPixelsLongSetTheRowNearestTheExactLineInEachColumn) {
    // Around 2^30 steps, where the stepping's products outgrow 64 bits, and far beyond.
    const std::int64_t halves[] = {(1 << 29) - 1, 1 << 29, (1 << 29) + 1, std::int64_t{1} << 31,
                                   std::int64_t{1} << 40};
    for (const std::int64_t half : halves) {
        // The line runs through (320, 240) with a slope of about a third, so it stays between rows
        // 133 and 347 over all the columns and none of them may be empty. The ends stay below
        // 2^53, so the conversion to double is exact.
        const std::int64_t x0 = 320 - half, y0 = 240 - half / 3, x1 = 320 + half, y1 = 240 + half / 3;
        auto fb = std::make_unique<Framebuffer>();
        draw_line(*fb, double(x0), double(y0), double(x1), double(y1), 7);
        EXPECT_EQ(on_screen(*fb, 7).size(), 640u) << half;
        for (std::int64_t x = 0; x < 640; ++x) {
            // y0 + (x - x0) (y1 - y0) / (x1 - x0), to the nearest row, halves rounded up.
            const __int128 run = x1 - x0, twice_rise = static_cast<__int128>(2) * (x - x0) * (y1 - y0);
            // Adding run before dividing by twice run adds the half. The division truncates, which
            // equals rounding down here because x0 lies left of the screen and the line descends,
            // so the product is positive. At x = 320 it gives half / 3, and the row is 240.
            const auto row = static_cast<int>(y0 + (twice_rise + run) / (2 * run));
            ASSERT_EQ(fb->at(static_cast<int>(x), row), 7) << half << ": column " << x;
        }
    }
}

TEST(Lines, OffScreenInfiniteOrNanDrawNothing) {
    // A single end that is infinite or not a number suppresses the whole line, even its visible
    // start at (0, 0). In the last case the ends are finite but their difference overflows a
    // double.
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double cases[][4] = {{-1e12, -5, 1e12, -5},  {700, 0, 1e11, 1e11}, {nan, 0, 10, 10},
                               {0, 0, inf, 0},         {-inf, -inf, inf, inf}, {0, nan, nan, 0},
                               {1e308, 1e308, -1e308, 1e308}};
    for (const auto& c : cases) {
        auto fb = std::make_unique<Framebuffer>();
        draw_line(*fb, c[0], c[1], c[2], c[3], 5);
        EXPECT_TRUE(on_screen(*fb, 5).empty()) << c[0] << "," << c[1] << " to " << c[2] << "," << c[3];
    }
}

TEST(Circles, ClippedAtTheEdgesKeepTheirShape) {
    // The same circle drawn in the middle, touching each corner from inside and across each
    // edge and corner must set the same pixels, moved, as far as they fall on the screen.
    auto whole = std::make_unique<Framebuffer>();
    // This circle lies wholly inside the screen, so its pixels are the complete shape that the
    // others are measured against.
    draw_circle(*whole, 320, 240, 25, 13);
    const Pixels middle = on_screen(*whole, 13);
    ASSERT_FALSE(middle.empty());
    // The first four centres are 25 pixels from the edges, as 614 = 639 - 25 and 454 = 479 - 25.
    // At (-24, -24) the circle's bounds reach column 1 and row 1, but no pixel of the outline
    // does, so the expected set is empty.
    const std::pair<int, int> centres[] = {{25, 25},   {614, 454}, {25, 454},  {614, 25},
                                           {-10, 240}, {650, 240}, {320, -20}, {320, 495},
                                           {0, 0},     {639, 479}, {-24, -24}, {660, 10}};
    for (auto [cx, cy] : centres) {
        auto fb = std::make_unique<Framebuffer>();
        draw_circle(*fb, cx, cy, 25, 13);
        Pixels expected;
        for (auto [x, y] : middle) {
            // For the centre (-10, 240) the rightmost pixel (345, 240) moves to (15, 240) and
            // stays, while the leftmost (295, 240) moves to column -35 and is dropped.
            const std::int64_t mx = x - 320 + cx, my = y - 240 + cy;
            if (mx >= 0 && mx < 640 && my >= 0 && my < 480) expected.insert({mx, my});
        }
        EXPECT_EQ(on_screen(*fb, 13), expected) << cx << "," << cy;
    }
}

TEST(Circles, AreRoundWithAWholeRadiusInBothDirections) {
    auto fb = std::make_unique<Framebuffer>();
    draw_circle(*fb, 100.4, 200.6, 6.5, 15);  // centre (100, 201), radius 7
    for (auto [x, y] : {std::pair{107, 201}, {93, 201}, {100, 208}, {100, 194}})
        EXPECT_EQ(fb->at(x, y), 15) << x << "," << y;
    EXPECT_EQ(fb->at(100, 201), 0) << "an outline only";
    auto dot = std::make_unique<Framebuffer>();
    // A radius that rounds to 0 still leaves one pixel, the centre.
    draw_circle(*dot, 5, 5, 0.3, 15);
    EXPECT_EQ(on_screen(*dot, 15), (Pixels{{5, 5}}));
}

TEST(Circles, FarOffScreenOrNotFiniteDrawNothing) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The last circle ends at column -1, one short of the screen. A negative radius draws nothing,
    // unlike the radius of 0 that leaves a dot.
    const double cases[][3] = {{-1e10, 240, 30}, {320, 1e30, 30}, {nan, 240, 5}, {320, 240, nan},
                               {inf, 0, 3},      {320, 240, inf}, {320, 240, -4}, {-31, 240, 30}};
    for (const auto& c : cases) {
        auto fb = std::make_unique<Framebuffer>();
        draw_circle(*fb, c[0], c[1], c[2], 13);
        EXPECT_TRUE(on_screen(*fb, 13).empty()) << c[0] << "," << c[1] << " r " << c[2];
    }
}

}  // namespace
}  // namespace kolmera
