#include "lesson/worksheet_strobe.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kolmera {

namespace {

struct Exposure {
    int number;
    float x, y;
};

struct Phase {
    std::vector<Exposure> exposures;
    float vx, vy;  // the velocity of the phase, for the spacing and the numbers' side
    bool crowded = false;
};

struct Particle {
    float radius;
    Phase approach, departure;
};

// Both phases of both particles, from the model's own positions.
void expose(const Scenario& s, int n, Particle& p1, Particle& p2) {
    p1.approach.vx = s.vx1, p1.approach.vy = s.vy1, p1.departure.vx = s.ux1, p1.departure.vy = s.uy1;
    p2.approach.vx = s.vx2, p2.approach.vy = s.vy2, p2.departure.vx = s.ux2, p2.departure.vy = s.uy2;
    for (int i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(n - 1);
        const Centres before = approach_centres(s, t);
        const Centres after = departure_centres(s, t);
        p1.approach.exposures.push_back({i + 1, before.x1, before.y1});
        p2.approach.exposures.push_back({i + 1, before.x2, before.y2});
        p1.departure.exposures.push_back({n + i, after.x1, after.y1});
        p2.departure.exposures.push_back({n + i, after.x2, after.y2});
    }
}

// A circle too small to see at the scale (a far faster partner sets it) is still a dot.
constexpr double smallest_radius_mm = 0.4;

void circle_path(cairo_t* cr, const WorldOnPage& world, const Exposure& e, float radius) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, pt(world.x(e.x)), pt(world.y(e.y)), pt(std::max(radius * world.mm_per_unit, smallest_radius_mm)), 0,
              2 * std::numbers::pi);
}

// The exposures drawn: all of them, or the first and last of a crowded phase.
std::vector<Exposure> shown(const Phase& phase) {
    if (!phase.crowded) return phase.exposures;
    return {phase.exposures.front(), phase.exposures.back()};
}

// Particle 1 white inside a black ring, particle 2 filled with its screen colour and ringed
// in a darker one: told apart in black and white as well.
void fill_colour(cairo_t* cr, int particle) {
    if (particle == 1) set_grey(cr, 1.0);
    else set_palette_tint(cr, 13, 0.45);
}

void ring_colour(cairo_t* cr, int particle) {
    if (particle == 1) set_grey(cr, 0.0);
    else set_palette_colour(cr, 5);
}

void draw_circles(cairo_t* cr, const WorldOnPage& world, const Particle& p, bool fill) {
    for (const Phase* phase : {&p.approach, &p.departure})
        for (const Exposure& e : shown(*phase)) {
            circle_path(cr, world, e, p.radius);
            if (fill) cairo_fill(cr);
            else cairo_stroke(cr);
        }
}

// Numbers beside the circles, on one side of the path for particle 1 and on the other side
// for particle 2, so the two rows of numbers do not meet.
void draw_numbers(cairo_t* cr, const WorldOnPage& world, const Particle& p, double side) {
    set_grey(cr, 0.0);
    const double size = 2.4;
    for (const Phase* phase : {&p.approach, &p.departure}) {
        const double speed = std::hypot(double{phase->vx}, double{phase->vy});
        const double dx = speed > 0 ? phase->vx / speed : 1.0, dy = speed > 0 ? phase->vy / speed : 0.0;
        const double away = p.radius * world.mm_per_unit + 2.2;
        for (const Exposure& e : shown(*phase)) {
            const std::string number = std::to_string(e.number);
            const double x = world.x(e.x) - side * dy * away, y = world.y(e.y) - side * dx * away;
            show_text(cr, x - text_width(cr, size, number) / 2, y + size * 0.36, size, number);
        }
    }
}

void draw_collision_point(cairo_t* cr, const WorldOnPage& world) {
    set_grey(cr, 0.0);
    const double x = world.x(0), y = world.y(0), arm = 2.5;
    stroke_line(cr, x - arm, y - arm, x + arm, y + arm, 0.2);
    stroke_line(cr, x - arm, y + arm, x + arm, y - arm, 0.2);
}

std::string crowded_note(int particle, bool approach, const Phase& phase) {
    return "Deeltje " + std::to_string(particle) + (approach ? " vóór" : " na") +
           " de botsing: de opnamen liggen minder dan 2 mm uit elkaar; alleen opname " +
           std::to_string(phase.exposures.front().number) + " en " +
           std::to_string(phase.exposures.back().number) + " zijn getekend.";
}

}  // namespace

StrobePicture draw_strobe_picture(cairo_t* cr, const Scenario& s, int exposures, const Box& box) {
    Particle p1{s.r, {}, {}}, p2{radius_of_particle_2(s), {}, {}};
    expose(s, exposures, p1, p2);

    double xmin = 0, xmax = 0, ymin = 0, ymax = 0;
    for (const Particle* p : {&p1, &p2})
        for (const Phase* phase : {&p->approach, &p->departure})
            for (const Exposure& e : phase->exposures) {
                xmin = std::min(xmin, double{e.x} - p->radius), xmax = std::max(xmax, double{e.x} + p->radius);
                ymin = std::min(ymin, double{e.y} - p->radius), ymax = std::max(ymax, double{e.y} + p->radius);
            }
    // Room for the numbers round the edge and for moving the origin onto a grid crossing.
    const double margin = 9.0;
    StrobePicture picture;
    picture.units_per_cm =
        units_per_centimetre(xmax - xmin, ymax - ymin, box.width - 2 * margin, box.height - 2 * margin);
    const WorldOnPage world = place_world(box, xmin, xmax, ymin, ymax, picture.units_per_cm);

    int particle = 1;
    for (Particle* p : {&p1, &p2}) {
        for (Phase* phase : {&p->approach, &p->departure}) {
            const double spacing = std::hypot(double{phase->vx}, double{phase->vy}) / (exposures - 1);
            phase->crowded = spacing * world.mm_per_unit < closest_exposures_mm;
            if (phase->crowded) picture.notes.push_back(crowded_note(particle, phase == &p->approach, *phase));
        }
        ++particle;
    }

    draw_centimetre_grid(cr, box, world);
    cairo_save(cr);
    cairo_rectangle(cr, pt(box.x), pt(box.y), pt(box.width), pt(box.height));
    cairo_clip(cr);
    fill_colour(cr, 1);
    draw_circles(cr, world, p1, true);
    fill_colour(cr, 2);
    draw_circles(cr, world, p2, true);
    cairo_set_line_width(cr, pt(0.3));
    ring_colour(cr, 1);
    draw_circles(cr, world, p1, false);
    ring_colour(cr, 2);
    draw_circles(cr, world, p2, false);
    draw_collision_point(cr, world);
    draw_numbers(cr, world, p1, 1.0);
    draw_numbers(cr, world, p2, -1.0);
    cairo_restore(cr);
    return picture;
}

void draw_strobe_legend(cairo_t* cr, double x, double y) {
    const double radius = 1.6;
    cairo_set_line_width(cr, pt(0.3));
    for (int particle = 1; particle <= 2; ++particle) {
        cairo_new_path(cr);
        cairo_arc(cr, pt(x + radius), pt(y - 1.0), pt(radius), 0, 2 * std::numbers::pi);
        fill_colour(cr, particle);
        cairo_fill_preserve(cr);
        ring_colour(cr, particle);
        cairo_stroke(cr);
        set_grey(cr, 0.0);
        x += 2 * radius + 1.5;
        x += show_text(cr, x, y, 3.0, particle == 1 ? "deeltje 1 (wit)" : "deeltje 2 (magenta, gevuld)") + 5.0;
    }
}

}  // namespace kolmera
