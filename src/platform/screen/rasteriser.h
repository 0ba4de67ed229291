// One-pixel circle outlines and solid lines, in pixel coordinates that may lie anywhere:
// far off the screen, infinite or NaN. Everything is clipped in floating point before any
// conversion to an integer, so no coordinate can overflow, and only the visible part is
// visited: the time a shape takes does not grow with its distance from the screen.
//
// The pixels a shape sets on the screen are exactly those it would set on an unbounded
// screen; none outside are touched. Each shape marks its box on the screen in the
// framebuffer's record of changes, once (but see draw_line_within).
#pragma once

#include <cmath>

#include "platform/screen/framebuffer.h"

namespace kolmera {

// Circle around (cx, cy), which is rounded to the nearest pixel, with a radius of
// `radius` whole pixels in both directions (midpoint algorithm). A negative, infinite or
// NaN radius or centre draws nothing. Returns the box on the screen that the circle can
// touch, empty when it touches nothing.
PixelBox draw_circle(Framebuffer& fb, double cx, double cy, double radius, int colour);

// Line from (x0, y0) to (x1, y1), both rounded to the nearest pixel and both drawn
// (Bresenham). A line with a NaN or infinite end draws nothing.
void draw_line(Framebuffer& fb, double x0, double y0, double x1, double y1, int colour);
// The same line's pixels that lie in `part`, a box on the screen; the others stay as they
// are. The time it takes grows with the size of `part`, not with the line's length. It
// marks nothing: `part` is a box the caller has marked (a circle's just drawn).
void draw_line_within(Framebuffer& fb, const PixelBox& part, double x0, double y0, double x1,
                      double y1, int colour);

// Nearest integer, halves rounded up; the one rounding that all drawing uses.
inline double round_to_pixel(double v) { return std::floor(v + 0.5); }

}  // namespace kolmera
