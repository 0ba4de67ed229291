#include "lesson/worksheet_drawing.h"

#include <cmath>

#include "lesson/plain_number.h"
#include "platform/screen/palette.h"

namespace kolmera {

namespace {

double channel(std::uint32_t rgb, int shift) { return ((rgb >> shift) & 0xFF) / 255.0; }

}  // namespace

double show_text(Page& page, double x, double y, double size, const std::string& text, Weight weight) {
    page.items.push_back(PageText{x, y, size, weight, text, page.pen});
    return text_width(size, text, weight);
}

void show_text_fitting(Page& page, double x, double y, double size, double width, const std::string& text,
                       Weight weight) {
    const double natural = text_width(size, text, weight);
    show_text(page, x, y, natural > width ? size * width / natural : size, text, weight);
}

int show_text_wrapping(Page& page, double x, double y, double size, double width, double line_step,
                       const std::string& text, const std::string& breaks, double indent) {
    std::string rest = text;
    int lines = 0;
    for (double left = x, room = width;; left = x + indent, room = width - indent, y += line_step) {
        ++lines;
        if (text_width(smallest_text_mm, rest) <= room) {
            show_text_fitting(page, left, y, size, room, rest);
            return lines;
        }
        // The longest head that fits at the smallest size, ending after a break.
        std::size_t cut = rest.find_first_of(breaks);
        for (std::size_t next = cut; next != std::string::npos; next = rest.find_first_of(breaks, next + 1)) {
            if (text_width(smallest_text_mm, rest.substr(0, next + 1)) > room) break;
            cut = next;
        }
        if (cut == std::string::npos || cut + 1 >= rest.size()) {
            show_text_fitting(page, left, y, smallest_text_mm, room, rest);  // no break at all: it must shrink
            return lines;
        }
        show_text_fitting(page, left, y, size, room, rest.substr(0, cut + 1));
        rest = rest.substr(cut + 1);
    }
}

Colour grey(double level) { return {level, level, level}; }

Colour palette_tint(int colour, double share) {
    const std::uint32_t rgb = palette[static_cast<std::size_t>(colour)];
    auto mixed = [&](int shift) { return share * channel(rgb, shift) + (1.0 - share); };
    return {mixed(16), mixed(8), mixed(0)};
}

void set_grey(Page& page, double level) { page.pen = grey(level); }

void set_palette_colour(Page& page, int colour) { page.pen = palette_tint(colour, 1.0); }

void stroke_line(Page& page, double x0, double y0, double x1, double y1, double width_mm) {
    page.items.push_back(PageLine{x0, y0, x1, y1, width_mm, page.pen});
}

void stroke_rectangle(Page& page, double x, double y, double w, double h, double width_mm) {
    page.items.push_back(PageFrame{{x, y, w, h}, width_mm, page.pen});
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

void draw_light_grid(Page& page, const Box& box, double step) {
    set_grey(page, 0.88);
    for (double x = box.x + step; x < box.x + box.width - 1e-9; x += step)
        stroke_line(page, x, box.y, x, box.y + box.height, 0.1);
    for (double y = box.y + step; y < box.y + box.height - 1e-9; y += step)
        stroke_line(page, box.x, y, box.x + box.width, y, 0.1);
    set_grey(page, 0.0);
    stroke_rectangle(page, box.x, box.y, box.width, box.height, 0.3);
}

void draw_centimetre_grid(Page& page, const Box& box, const WorldOnPage& world) {
    set_grey(page, 0.8);
    const double first_x = world.origin_x - std::floor((world.origin_x - box.x) / 10.0) * 10.0;
    for (double x = first_x; x <= box.x + box.width + 1e-9; x += 10.0)
        stroke_line(page, x, box.y, x, box.y + box.height, 0.15);
    const double first_y = world.origin_y - std::floor((world.origin_y - box.y) / 10.0) * 10.0;
    for (double y = first_y; y <= box.y + box.height + 1e-9; y += 10.0)
        stroke_line(page, box.x, y, box.x + box.width, y, 0.15);
    set_grey(page, 0.0);
    stroke_rectangle(page, box.x, box.y, box.width, box.height, 0.3);
}

void draw_scale_line(Page& page, double x, double y, double units_per_cm) {
    set_grey(page, 0.0);
    stroke_line(page, x, y, x + 20.0, y, 0.3);
    for (double tick = 0; tick <= 20.0; tick += 10.0) stroke_line(page, x + tick, y - 1.2, x + tick, y + 1.2, 0.3);
    show_text(page, x + 23.0, y + 1.1, 3.0, "1 cm = " + plain_number(static_cast<float>(units_per_cm)) + " eenheden");
}

}  // namespace kolmera
