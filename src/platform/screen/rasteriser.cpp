#include "platform/screen/rasteriser.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/screen/segment_clipping.h"

namespace kolmera {
namespace {

constexpr int last_column = Framebuffer::width - 1;
constexpr int last_row = Framebuffer::height - 1;

// The part of the rectangle from (x0, y0) to (x1, y1), any way round, that lies in `box`.
PixelBox within(const PixelBox& box, std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1) {
    const auto clamp_x = [&](std::int64_t v) { return static_cast<int>(std::clamp<std::int64_t>(v, box.left - 1, box.right + 1)); };
    const auto clamp_y = [&](std::int64_t v) { return static_cast<int>(std::clamp<std::int64_t>(v, box.top - 1, box.bottom + 1)); };
    return {std::max(box.left, clamp_x(std::min(x0, x1))), std::max(box.top, clamp_y(std::min(y0, y1))),
            std::min(box.right, clamp_x(std::max(x0, x1))), std::min(box.bottom, clamp_y(std::max(y0, y1)))};
}

// Ends farther out than this are first moved along the line to its edge. Nothing the
// program draws reaches it (a few 10^11 pixels at most), and within it every product of
// the line stepping below fits in 128 bits.
constexpr double far_edge = 1125899906842624.0;  // 2^50

// Cuts the segment to the square |x|, |y| <= far_edge. False if it misses.
bool clip_to_far_square(double& x0, double& y0, double& x1, double& y1) {
    const auto part = clip_segment(x0, y0, x1, y1, -far_edge, far_edge, -far_edge, far_edge);
    if (!part) return false;
    const double dx = x1 - x0, dy = y1 - y0;
    const double ax = x0 + part->enter * dx, ay = y0 + part->enter * dy;
    const double bx = x0 + part->leave * dx, by = y0 + part->leave * dy;
    x0 = ax, y0 = ay, x1 = bx, y1 = by;
    return true;
}

// Bresenham along the major axis: step k (0 to `steps`) sits at major position
// major0 + major_dir * k and minor position minor0 + minor_dir * floor((2 k rise + steps) /
// (2 steps)). Only the steps whose major position lies in [major_first, major_last] are visited;
// the first of them is found in closed form, the rest by the usual error stepping.
template <class Plot>
void step_line(std::int64_t major0, std::int64_t major_dir, std::int64_t steps,
               std::int64_t minor0, std::int64_t minor_dir, std::int64_t rise,
               std::int64_t major_first, std::int64_t major_last, Plot plot_at) {
    std::int64_t k_first, k_last;
    if (major_dir > 0) {
        k_first = major_first - major0, k_last = major_last - major0;
    } else {
        k_first = major0 - major_last, k_last = major0 - major_first;
    }
    k_first = std::max<std::int64_t>(k_first, 0);
    k_last = std::min<std::int64_t>(k_last, steps);
    if (k_first > k_last) return;

    const std::int64_t span = 2 * steps;
    std::int64_t offset, remainder;
    if (steps <= std::int64_t{1} << 30) {
        // Every line on the screen and near it: the product fits in 63 bits.
        const std::int64_t numerator = 2 * k_first * rise + steps;
        offset = numerator / span, remainder = numerator % span;
    } else {
        const __int128 numerator = static_cast<__int128>(2) * k_first * rise + steps;
        offset = static_cast<std::int64_t>(numerator / span);
        remainder = static_cast<std::int64_t>(numerator % span);
    }
    for (std::int64_t k = k_first; k <= k_last; ++k) {
        plot_at(major0 + major_dir * k, minor0 + minor_dir * offset);
        remainder += 2 * rise;
        if (remainder >= span) {
            remainder -= span;
            ++offset;
        }
    }
}

// The midpoint algorithm's points of one octant of a circle of radius r around the origin,
// from (0, r) on: `plot8(dx, dy)` sets the point and its seven mirror images.
template <class Plot8>
void trace_circle(std::int64_t r, Plot8 plot8) {
    std::int64_t dx = 0, dy = r, d = 1 - dy;
    while (dx <= dy) {
        plot8(dx, dy);
        if (d < 0) {
            d += 2 * dx + 3;
        } else {
            d += 2 * (dx - dy) + 5;
            --dy;
        }
        ++dx;
    }
}

}  // namespace

PixelBox draw_circle(Framebuffer& fb, const PixelCircle& c, int colour) {
    if (c.empty()) return {};
    const auto x = static_cast<std::int64_t>(c.x), y = static_cast<std::int64_t>(c.y);
    const auto r = static_cast<std::int64_t>(c.r);
    const std::int64_t left = x - r, right = x + r, top = y - r, bottom = y + r;
    const PixelBox box{static_cast<int>(std::max<std::int64_t>(left, 0)),
                       static_cast<int>(std::max<std::int64_t>(top, 0)),
                       static_cast<int>(std::min<std::int64_t>(right, last_column)),
                       static_cast<int>(std::min<std::int64_t>(bottom, last_row))};
    fb.changes.mark(box);

    if (left >= 0 && right <= last_column && top >= 0 && bottom <= last_row) {
        // Wholly on the screen (the usual case): every point is set without a check.
        constexpr std::int64_t w = Framebuffer::width;
        std::uint8_t* const centre = &fb.pixels[static_cast<std::size_t>(y * w + x)];
        const auto value = static_cast<std::uint8_t>(colour);
        trace_circle(r, [&](std::int64_t dx, std::int64_t dy) {
            centre[dy * w + dx] = value, centre[dy * w - dx] = value;
            centre[-dy * w + dx] = value, centre[-dy * w - dx] = value;
            centre[dx * w + dy] = value, centre[dx * w - dy] = value;
            centre[-dx * w + dy] = value, centre[-dx * w - dy] = value;
        });
        return box;
    }
    const auto plot = [&](std::int64_t px, std::int64_t py) {
        if (px < 0 || px > last_column || py < 0 || py > last_row) return;
        fb.set_in_marked_box(static_cast<int>(px), static_cast<int>(py), colour);
    };
    trace_circle(r, [&](std::int64_t dx, std::int64_t dy) {
        plot(x + dx, y + dy), plot(x - dx, y + dy), plot(x + dx, y - dy), plot(x - dx, y - dy);
        plot(x + dy, y + dx), plot(x - dy, y + dx), plot(x + dy, y - dx), plot(x - dy, y - dx);
    });
    return box;
}

PixelLine pixel_line(double x0, double y0, double x1, double y1) {
    if (!std::isfinite(x0) || !std::isfinite(y0) || !std::isfinite(x1) || !std::isfinite(y1))
        return {};
    const bool far = std::max({std::fabs(x0), std::fabs(y0), std::fabs(x1), std::fabs(y1)}) >
                     far_edge;
    if (far && !clip_to_far_square(x0, y0, x1, y1)) return {};
    return {static_cast<std::int64_t>(round_to_pixel(x0)), static_cast<std::int64_t>(round_to_pixel(y0)),
            static_cast<std::int64_t>(round_to_pixel(x1)), static_cast<std::int64_t>(round_to_pixel(y1)), true};
}

namespace {

enum class Marking { box, none };

void line_in(Framebuffer& fb, const PixelBox& part, const PixelLine& line, int colour, Marking marking) {
    if (!line.drawn || part.empty()) return;
    const std::int64_t X0 = line.x0, Y0 = line.y0, X1 = line.x1, Y1 = line.y1;
    const std::int64_t adx = X1 > X0 ? X1 - X0 : X0 - X1;
    const std::int64_t ady = Y1 > Y0 ? Y1 - Y0 : Y0 - Y1;
    const std::int64_t sx = X1 >= X0 ? 1 : -1, sy = Y1 >= Y0 ? 1 : -1;
    const PixelBox box = within(part, X0, Y0, X1, Y1);
    if (box.empty()) return;
    if (marking == Marking::box) fb.changes.mark(box);

    // The steps visit only the box's columns (rows); each pixel is checked against its rows
    // (columns).
    const std::int64_t top = box.top, bottom = box.bottom, left = box.left, right = box.right;
    if (adx >= ady) {
        if (adx == 0) return fb.set_in_marked_box(static_cast<int>(X0), static_cast<int>(Y0), colour);
        step_line(X0, sx, adx, Y0, sy, ady, left, right, [&](std::int64_t x, std::int64_t y) {
            if (y >= top && y <= bottom) fb.set_in_marked_box(static_cast<int>(x), static_cast<int>(y), colour);
        });
    } else {
        step_line(Y0, sy, ady, X0, sx, adx, top, bottom, [&](std::int64_t y, std::int64_t x) {
            if (x >= left && x <= right) fb.set_in_marked_box(static_cast<int>(x), static_cast<int>(y), colour);
        });
    }
}

}  // namespace

void draw_line(Framebuffer& fb, const PixelLine& line, int colour) {
    line_in(fb, whole_screen, line, colour, Marking::box);
}

void draw_line_within(Framebuffer& fb, const PixelBox& part, const PixelLine& line, int colour) {
    line_in(fb, part, line, colour, Marking::none);
}

}  // namespace kolmera
