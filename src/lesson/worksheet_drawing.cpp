#include "lesson/worksheet_drawing.h"

#include <cmath>

#include "lesson/plain_number.h"
#include "platform/screen/palette.h"

namespace kolmera {

namespace {

void select_font(cairo_t* cr, double size, Weight weight) {
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                           weight == Weight::bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, pt(size));
}

double channel(std::uint32_t rgb, int shift) { return ((rgb >> shift) & 0xFF) / 255.0; }

}  // namespace

double text_width(cairo_t* cr, double size, const std::string& text, Weight weight) {
    select_font(cr, size, weight);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, text.c_str(), &extents);
    return extents.x_advance / points_per_mm;
}

FontReach font_reach(cairo_t* cr, double size, Weight weight) {
    select_font(cr, size, weight);
    cairo_font_extents_t extents;
    cairo_font_extents(cr, &extents);
    return {extents.ascent / points_per_mm, extents.descent / points_per_mm};
}

double show_text(cairo_t* cr, double x, double y, double size, const std::string& text, Weight weight) {
    const double width = text_width(cr, size, text, weight);
    cairo_move_to(cr, pt(x), pt(y));
    cairo_show_text(cr, text.c_str());
    return width;
}

void show_text_fitting(cairo_t* cr, double x, double y, double size, double width, const std::string& text,
                       Weight weight) {
    const double natural = text_width(cr, size, text, weight);
    show_text(cr, x, y, natural > width ? size * width / natural : size, text, weight);
}

int show_text_wrapping(cairo_t* cr, double x, double y, double size, double width, double line_step,
                       const std::string& text, const std::string& breaks, double indent) {
    std::string rest = text;
    int lines = 0;
    for (double left = x, room = width;; left = x + indent, room = width - indent, y += line_step) {
        ++lines;
        if (text_width(cr, smallest_text_mm, rest) <= room) {
            show_text_fitting(cr, left, y, size, room, rest);
            return lines;
        }
        // The longest head that fits at the smallest size, ending after a break.
        std::size_t cut = rest.find_first_of(breaks);
        for (std::size_t next = cut; next != std::string::npos; next = rest.find_first_of(breaks, next + 1)) {
            if (text_width(cr, smallest_text_mm, rest.substr(0, next + 1)) > room) break;
            cut = next;
        }
        if (cut == std::string::npos || cut + 1 >= rest.size()) {
            show_text_fitting(cr, left, y, smallest_text_mm, room, rest);  // no break at all: it must shrink
            return lines;
        }
        show_text_fitting(cr, left, y, size, room, rest.substr(0, cut + 1));
        rest = rest.substr(cut + 1);
    }
}

void set_grey(cairo_t* cr, double level) { cairo_set_source_rgb(cr, level, level, level); }

void set_palette_colour(cairo_t* cr, int colour) { set_palette_tint(cr, colour, 1.0); }

void set_palette_tint(cairo_t* cr, int colour, double share) {
    const std::uint32_t rgb = palette[static_cast<std::size_t>(colour)];
    auto mixed = [&](int shift) { return share * channel(rgb, shift) + (1.0 - share); };
    cairo_set_source_rgb(cr, mixed(16), mixed(8), mixed(0));
}

void stroke_line(cairo_t* cr, double x0, double y0, double x1, double y1, double width_mm) {
    cairo_set_line_width(cr, pt(width_mm));
    cairo_move_to(cr, pt(x0), pt(y0));
    cairo_line_to(cr, pt(x1), pt(y1));
    cairo_stroke(cr);
}

void stroke_rectangle(cairo_t* cr, double x, double y, double w, double h, double width_mm) {
    cairo_set_line_width(cr, pt(width_mm));
    cairo_rectangle(cr, pt(x), pt(y), pt(w), pt(h));
    cairo_stroke(cr);
}

double units_per_centimetre(double world_width, double world_height, double width, double height) {
    const double least = std::max(world_width / (width / 10.0), world_height / (height / 10.0));
    const double steps[] = {1.0, 1.5, 2.0, 2.5, 3.0, 4.0, 5.0, 6.0, 8.0, 10.0};
    double power = std::pow(10.0, std::floor(std::log10(least)));
    for (double step : steps)
        if (step * power >= least * (1.0 - 1e-12)) return step * power;
    return 10.0 * power;
}

WorldOnPage place_world(const Box& box, double xmin, double xmax, double ymin, double ymax,
                        double units_per_cm) {
    WorldOnPage world;
    world.mm_per_unit = 10.0 / units_per_cm;
    const double centre_x = box.x + box.width / 2 - (xmin + xmax) / 2 * world.mm_per_unit;
    const double centre_y = box.y + box.height / 2 + (ymin + ymax) / 2 * world.mm_per_unit;
    // Whole centimetres from the box's corner, so the collision point sits on a crossing.
    world.origin_x = box.x + std::round((centre_x - box.x) / 10.0) * 10.0;
    world.origin_y = box.y + std::round((centre_y - box.y) / 10.0) * 10.0;
    return world;
}

void draw_light_grid(cairo_t* cr, const Box& box, double step) {
    set_grey(cr, 0.88);
    for (double x = box.x + step; x < box.x + box.width - 1e-9; x += step)
        stroke_line(cr, x, box.y, x, box.y + box.height, 0.1);
    for (double y = box.y + step; y < box.y + box.height - 1e-9; y += step)
        stroke_line(cr, box.x, y, box.x + box.width, y, 0.1);
    set_grey(cr, 0.0);
    stroke_rectangle(cr, box.x, box.y, box.width, box.height, 0.3);
}

void draw_centimetre_grid(cairo_t* cr, const Box& box, const WorldOnPage& world) {
    set_grey(cr, 0.8);
    const double first_x = world.origin_x - std::floor((world.origin_x - box.x) / 10.0) * 10.0;
    for (double x = first_x; x <= box.x + box.width + 1e-9; x += 10.0)
        stroke_line(cr, x, box.y, x, box.y + box.height, 0.15);
    const double first_y = world.origin_y - std::floor((world.origin_y - box.y) / 10.0) * 10.0;
    for (double y = first_y; y <= box.y + box.height + 1e-9; y += 10.0)
        stroke_line(cr, box.x, y, box.x + box.width, y, 0.15);
    set_grey(cr, 0.0);
    stroke_rectangle(cr, box.x, box.y, box.width, box.height, 0.3);
}

void draw_scale_line(cairo_t* cr, double x, double y, double units_per_cm) {
    set_grey(cr, 0.0);
    stroke_line(cr, x, y, x + 20.0, y, 0.3);
    for (double tick = 0; tick <= 20.0; tick += 10.0) stroke_line(cr, x + tick, y - 1.2, x + tick, y + 1.2, 0.3);
    show_text(cr, x + 23.0, y + 1.1, 3.0, "1 cm = " + plain_number(static_cast<float>(units_per_cm)) + " eenheden");
}

}  // namespace kolmera
