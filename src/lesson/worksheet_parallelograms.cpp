#include "lesson/worksheet_parallelograms.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <utility>
#include <vector>
#include <initializer_list>

#include "display/momentum_diagram.h"
#include "display/scene.h"

namespace kolmera {

namespace {

struct Point {
    double x, y;
};

void segment(Page& page, const WorldOnPage& w, Point a, Point b, double width) {
    stroke_line(page, w.x(a.x), w.y(a.y), w.x(b.x), w.y(b.y), width);
}

void particle_colour(Page& page, int colour) {
    if (colour == colour_particle_1) set_grey(page, 0.0);
    else set_palette_colour(page, colour);
}

// Whether the segment from a to b (page mm) passes through `box`, widened by `clear` mm.
bool crosses(const Point& a, const Point& b, const Box& box, double clear) {
    const double left = box.x - clear, right = box.x + box.width + clear;
    const double top = box.y - clear, bottom = box.y + box.height + clear;
    // Clipped to the box's slab in x, then in y (Liang-Barsky).
    double from = 0, to = 1;
    const double d[2] = {b.x - a.x, b.y - a.y};
    const double low[2] = {left - a.x, top - a.y}, high[2] = {right - a.x, bottom - a.y};
    for (int axis = 0; axis < 2; ++axis) {
        if (d[axis] == 0) {
            if (low[axis] > 0 || high[axis] < 0) return false;
            continue;
        }
        double enter = low[axis] / d[axis], leave = high[axis] / d[axis];
        if (enter > leave) std::swap(enter, leave);
        from = std::max(from, enter), to = std::min(to, leave);
        if (from > to) return false;
    }
    return true;
}

// The label's box beside the point `at`, in the first of eight directions round it (the
// first: on from the origin's side) where it keeps 1 mm from every drawn segment and from
// the frame; beside the point at the upper right where none does.
Box label_box(const Point& at, const Point& away, double width, double size, const std::vector<std::pair<Point, Point>>& drawn,
              const Box& frame) {
    const FontReach reach = font_reach(size);
    const double height = reach.ascent + reach.descent, gap = 1.5;
    const double start = std::atan2(away.y, away.x);
    Box fallback{at.x + gap, at.y - height - gap, width, height};
    for (int k = 0; k < 16; ++k) {
        const double angle = start + (k % 2 ? -1 : 1) * ((k + 1) / 2) * std::numbers::pi / 8;
        const double cx = at.x + std::cos(angle) * (gap + width / 2), cy = at.y + std::sin(angle) * (gap + height / 2);
        const Box box{cx - width / 2, cy - height / 2, width, height};
        const bool inside = box.x > frame.x + 1 && box.y > frame.y + 1 && box.x + box.width < frame.x + frame.width - 1 &&
                            box.y + box.height < frame.y + frame.height - 1;
        bool clear = inside;
        for (const auto& [a, b] : drawn) clear = clear && !crosses(a, b, box, 1.0);
        if (clear) return box;
    }
    return fallback;
}

}  // namespace

double draw_momentum_parallelograms(Page& page, const Scenario& s, const Box& box) {
    const Point origin{0, 0};
    const Point in1{s.m1 * s.vx1, s.m1 * s.vy1}, in2{s.m2 * s.vx2, s.m2 * s.vy2};
    const Point out1{s.m1 * s.ux1, s.m1 * s.uy1}, out2{s.m2 * s.ux2, s.m2 * s.uy2};
    const Point in_total{s.px, s.py}, out_total{out1.x + out2.x, out1.y + out2.y};
    double xmin = 0, xmax = 0, ymin = 0, ymax = 0;
    for (const Point& p : {in1, in2, out1, out2, in_total, out_total}) {
        xmin = std::min(xmin, p.x), xmax = std::max(xmax, p.x);
        ymin = std::min(ymin, p.y), ymax = std::max(ymax, p.y);
    }
    const double margin = 8.0;
    const double units_per_cm =
        units_per_centimetre(xmax - xmin, ymax - ymin, box.width - 2 * margin, box.height - 2 * margin);
    const WorldOnPage w = place_world(box, xmin, xmax, ymin, ymax, units_per_cm);
    draw_centimetre_grid(page, box, w);

    // Both from the collision point, as the students draw them: the totals, the common
    // diagonal, coincide; the one before is drawn wider, so that it shows round the one after.
    set_palette_colour(page, momentum_colour_before);
    segment(page, w, in1, in_total, 0.35);
    segment(page, w, in_total, in2, 0.35);
    segment(page, w, origin, in_total, 1.3);
    set_palette_colour(page, momentum_colour_after);
    segment(page, w, out1, out_total, 0.35);
    segment(page, w, out_total, out2, 0.35);
    segment(page, w, origin, out_total, 0.6);
    particle_colour(page, colour_particle_1);
    segment(page, w, origin, in1, 0.35);
    segment(page, w, origin, out1, 0.35);
    particle_colour(page, colour_particle_2);
    segment(page, w, origin, in2, 0.35);
    segment(page, w, origin, out2, 0.35);

    std::vector<std::pair<Point, Point>> drawn;
    auto on_page = [&](const Point& p) { return Point{w.x(p.x), w.y(p.y)}; };
    for (const auto& [a, b] : {std::pair{in1, in_total}, std::pair{in_total, in2}, std::pair{origin, in_total},
                               std::pair{out1, out_total}, std::pair{out_total, out2}, std::pair{origin, out_total},
                               std::pair{origin, in1}, std::pair{origin, out1}, std::pair{origin, in2},
                               std::pair{origin, out2}})
        drawn.emplace_back(on_page(a), on_page(b));
    set_grey(page, 0.0);
    const double size = smallest_text_mm + 0.05;
    const std::string label = "p (vóór en na)";
    const Point tip = on_page(in_total);
    const Box place = label_box(tip, {tip.x - w.x(0), tip.y - w.y(0)}, text_width(size, label), size, drawn, box);
    show_text(page, place.x, place.y + font_reach(size).ascent, size, label);
    return units_per_cm;
}

}  // namespace kolmera
