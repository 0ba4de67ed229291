#include "lesson/worksheet_parallelograms.h"

#include <algorithm>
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

}  // namespace

double draw_momentum_parallelograms(Page& page, const Scenario& s, const Box& box) {
    const Point origin{0, 0};
    const Point in1{-s.m1 * s.vx1, -s.m1 * s.vy1}, in2{-s.m2 * s.vx2, -s.m2 * s.vy2};
    const Point out1{s.m1 * s.ux1, s.m1 * s.uy1}, out2{s.m2 * s.ux2, s.m2 * s.uy2};
    const Point in_total{-s.px, -s.py}, out_total{s.px, s.py};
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

    set_palette_colour(page, momentum_colour_before);
    segment(page, w, in1, in_total, 0.35);
    segment(page, w, in_total, in2, 0.35);
    segment(page, w, origin, in_total, 0.8);
    set_palette_colour(page, momentum_colour_after);
    segment(page, w, out1, out_total, 0.35);
    segment(page, w, out_total, out2, 0.35);
    segment(page, w, origin, out_total, 0.8);
    particle_colour(page, colour_particle_1);
    segment(page, w, origin, in1, 0.35);
    segment(page, w, origin, out1, 0.35);
    particle_colour(page, colour_particle_2);
    segment(page, w, origin, in2, 0.35);
    segment(page, w, origin, out2, 0.35);

    set_grey(page, 0.0);
    const double size = 2.8;
    show_text(page, w.x(in_total.x) + 1.5, w.y(in_total.y) + 1.0, size, "−p (vóór)");
    show_text(page, w.x(out_total.x) + 1.5, w.y(out_total.y) + 1.0, size, "p (na)");
    return units_per_cm;
}

}  // namespace kolmera
