// One-pixel circle outlines and solid lines, in pixel coordinates that may lie anywhere:
// far off the screen, infinite or NaN. Everything is clipped in floating point before any
// conversion to an integer, so no coordinate can overflow, and only the visible part is
// visited: the time a shape takes does not grow with its distance from the screen.
//
// The pixels a shape sets on the screen are exactly those it would set on an unbounded
// screen; none outside are touched. Each shape marks its box on the screen in the
// framebuffer's record of changes, once (but see draw_line_within).
//
// A shape drawn again and again can be worked out in whole pixels once (pixel_circle,
// pixel_line) and drawn from there.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

#include "platform/screen/framebuffer.h"

namespace kolmera {

// Nearest integer, halves rounded up (floor(v + 0.5)); the one rounding that all drawing
// uses, without a call to the library.
inline double round_to_pixel(double v) {
    const double w = v + 0.5;
    // From 2^52 on every double is whole already (and infinities and NaN stay themselves);
    // below it, truncating to 64 bits and back is exact.
    if (!(std::fabs(w) < 4503599627370496.0)) return w;
    const double whole = static_cast<double>(static_cast<std::int64_t>(w));
    return whole > w ? whole - 1.0 : whole;
}

// A circle in whole pixels: its centre rounded to the nearest pixel, its radius to whole
// pixels (whole numbers in doubles, ready to compare with unrounded ones). Every circle that
// cannot touch the screen is the one empty circle, so two circles that compare equal set
// the same pixels.
struct PixelCircle {
    double x = 0, y = 0, r = -1;

    bool empty() const { return r < 0; }
    bool operator==(const PixelCircle&) const = default;
};

// A radius in whole pixels: `radius` rounded, or -1 (no circle) when it is negative, infinite
// or NaN.
inline double whole_pixel_radius(double radius) {
    if (!(radius >= 0.0 && radius <= std::numeric_limits<double>::max())) return -1.0;
    return round_to_pixel(radius);
}

// The circle of `r` whole pixels (from whole_pixel_radius) around (cx, cy); empty when r is
// -1 or its bounding box misses the screen. Inline: every replay frame places its circles,
// and most of them land where they were or off the screen.
inline PixelCircle pixel_circle(double cx, double cy, double r) {
    constexpr double columns = Framebuffer::width, rows = Framebuffer::height;
    // A centre rounds to the whole number x exactly when x <= c + 0.5 < x + 1, so the box
    // around it reaches the screen exactly when these hold (and never around an infinite
    // or NaN centre), and nothing needs rounding to tell.
    const double u = cx + 0.5, v = cy + 0.5;
    if (!(r >= 0.0 && u >= -r && u < columns + r && v >= -r && v < rows + r)) return {};
    return {round_to_pixel(cx), round_to_pixel(cy), r};
}
// The same circle, found without rounding when it lands on `before` (as a circle moved by
// a fraction of a pixel does).
inline PixelCircle pixel_circle(double cx, double cy, double r, const PixelCircle& before) {
    const double u = cx + 0.5, v = cy + 0.5;
    if (r == before.r && before.x <= u && u < before.x + 1 && before.y <= v && v < before.y + 1)
        return before;
    return pixel_circle(cx, cy, r);
}

// The circle's outline (midpoint algorithm). Returns the box on the screen that it can
// touch, empty when it touches nothing.
PixelBox draw_circle(Framebuffer& fb, const PixelCircle& circle, int colour);
// The circle around (cx, cy), rounded to the nearest pixel, with a radius of `radius`
// pixels in both directions, rounded too.
inline PixelBox draw_circle(Framebuffer& fb, double cx, double cy, double radius, int colour) {
    return draw_circle(fb, pixel_circle(cx, cy, whole_pixel_radius(radius)), colour);
}

// A line in whole pixels: both ends rounded to the nearest pixel, a far line first cut to
// a square that holds every product of its stepping. Not `drawn` when an end is NaN or
// infinite, or when the line misses that square.
struct PixelLine {
    std::int64_t x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool drawn = false;
};

// The line from (x0, y0) to (x1, y1).
PixelLine pixel_line(double x0, double y0, double x1, double y1);

// The line with both ends drawn (Bresenham).
void draw_line(Framebuffer& fb, const PixelLine& line, int colour);
inline void draw_line(Framebuffer& fb, double x0, double y0, double x1, double y1, int colour) {
    draw_line(fb, pixel_line(x0, y0, x1, y1), colour);
}
// The same line's pixels that lie in `part`, a box on the screen; the others stay as they
// are. The time it takes grows with the size of `part`, not with the line's length. It
// marks nothing: the caller has marked what it can change (`part` is a box of circles just
// drawn, where it is not showing the line already).
void draw_line_within(Framebuffer& fb, const PixelBox& part, const PixelLine& line, int colour);

}  // namespace kolmera
