/*
 * Builds a page by appending texts, lines and frames to its items, each with the pen colour in
 * force at that moment, so a colour must be set before the call it is meant for. Text is fitted by
 * measuring it first: line breaks are chosen at smallest_text_mm, after which each line is shrunk
 * from the wished size only as far as it needs. For a picture, units_per_centimetre chooses the
 * scale, place_world turns it into an origin, and draw_centimetre_grid lines up with that origin.
 */
#include "lesson/worksheet_drawing.h"

#include <cmath>

#include "lesson/plain_number.h"
#include "platform/screen/palette.h"

namespace kolmera {

namespace {

double channel(std::uint32_t rgb, int shift) { return ((rgb >> shift) & 0xFF) / 255.0; }

}  // namespace

// Returns the width in millimetres, so that a caller can go on right after the text.
double show_text(Page& page, double x, double y, double size, const std::string& text, Weight weight) {
    page.items.push_back(PageText{x, y, size, weight, text, page.pen});
    return text_width(size, text, weight);
}

void show_text_fitting(Page& page, double x, double y, double size, double width, const std::string& text,
                       Weight weight) {
    const double natural = text_width(size, text, weight);
    // Width grows in proportion to size, so one division is enough: a 4 mm text 50 mm wide in a
    // width of 40 is set at 3.2 mm.
    show_text(page, x, y, natural > width ? size * width / natural : size, text, weight);
}

// Fit is judged at smallest_text_mm, so a larger size still needs show_text_fitting. If nothing
// else fits, the sign "…" alone is returned, even when it is wider than width.
std::string shortened_to_fit(const std::string& text, double width, Weight weight) {
    if (text_width(smallest_text_mm, text, weight) <= width) return text;
    std::string head = text;
    while (!head.empty() && text_width(smallest_text_mm, head + "…", weight) > width) {
        // Steps back over UTF-8 continuation bytes (10xxxxxx) to the start of the last character,
        // so that no character is cut in half.
        std::size_t end = head.size() - 1;
        while (end > 0 && (static_cast<unsigned char>(head[end]) & 0xC0) == 0x80) --end;
        head.erase(end);
    }
    while (!head.empty() && head.back() == ' ') head.pop_back();
    return head + "…";
}

std::vector<std::string> wrapped_lines(double width, const std::string& text, const std::string& breaks, double indent) {
    std::vector<std::string> lines;
    std::string rest = text;
    // The first line has the full width; the later ones lose the indent.
    for (double room = width;; room = width - indent) {
        if (text_width(smallest_text_mm, rest) <= room) {
            lines.push_back(rest);
            return lines;
        }
        // The longest head that fits at the smallest size, ending after a break.
        std::size_t cut = std::string::npos;
        // A break at the very end of rest is passed over, since cutting there would leave nothing
        // for the next line. The break character stays at the end of the line it closes.
        for (std::size_t next = rest.find_first_of(breaks); next != std::string::npos && next + 1 < rest.size();
             next = rest.find_first_of(breaks, next + 1)) {
            if (text_width(smallest_text_mm, rest.substr(0, next + 1)) > room) break;
            cut = next;
        }
        // No break fits: the longest head of whole characters that does, at least one.
        if (cut == std::string::npos) {
            // end is the byte after the last whole character that fits. The first character is
            // taken even if it is too wide, so each cut shortens rest.
            std::size_t end = 0;
            for (std::size_t next = end; next < rest.size(); end = next) {
                next = next + 1;
                while (next < rest.size() && (static_cast<unsigned char>(rest[next]) & 0xC0) == 0x80) ++next;
                if (end > 0 && text_width(smallest_text_mm, rest.substr(0, next)) > room) break;
            }
            cut = end - 1;
        }
        lines.push_back(rest.substr(0, cut + 1));
        rest = rest.substr(cut + 1);
    }
}

// Returns the number of lines, from which a caller can tell how far down the text reaches. Lines
// are shrunk one by one, so their sizes may differ.
int show_text_wrapping(Page& page, double x, double y, double size, double width, double line_step,
                       const std::string& text, const std::string& breaks, double indent) {
    const std::vector<std::string> lines = wrapped_lines(width, text, breaks, indent);
    for (std::size_t i = 0; i < lines.size(); ++i, y += line_step) {
        const double left = i == 0 ? x : x + indent;
        show_text_fitting(page, left, y, size, width - (left - x), lines[i]);
    }
    return static_cast<int>(lines.size());
}

Colour grey(double level) { return {level, level, level}; }

Colour palette_tint(int colour, double share) {
    const std::uint32_t rgb = palette[static_cast<std::size_t>(colour)];
    // Mixes with white: share 1 gives the palette colour itself, share 0 white, and a channel of 0
    // at share 0.25 becomes 0.75.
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
    // The side that needs more units per centimetre decides. A world of 170 by 60 units in 100 by
    // 80 mm needs 17 and 7.5, so least is 17, power is 10 and the step 2.0 gives 20. At least one
    // world side must be positive for the logarithm.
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
    // The sign differs from centre_x because world y runs up while page y runs down.
    const double centre_y = box.y + box.height / 2 + (ymin + ymax) / 2 * world.mm_per_unit;
    // Whole centimetres from the box's corner, so the collision point sits on a crossing.
    world.origin_x = box.x + std::round((centre_x - box.x) / 10.0) * 10.0;
    // Rounding can shift the world by up to 5 mm from the middle of the box, so the scale has to
    // leave that much room around it.
    world.origin_y = box.y + std::round((centre_y - box.y) / 10.0) * 10.0;
    return world;
}

void draw_light_grid(Page& page, const Box& box, double step) {
    set_grey(page, 0.88);
    // Starts one step in and stops short of the far edge, the 1e-9 absorbing the error of repeated
    // addition, because the frame draws the edges.
    for (double x = box.x + step; x < box.x + box.width - 1e-9; x += step)
        stroke_line(page, x, box.y, x, box.y + box.height, 0.1);
    for (double y = box.y + step; y < box.y + box.height - 1e-9; y += step)
        stroke_line(page, box.x, y, box.x + box.width, y, 0.1);
    set_grey(page, 0.0);
    stroke_rectangle(page, box.x, box.y, box.width, box.height, 0.3);
}

void draw_centimetre_grid(Page& page, const Box& box, const WorldOnPage& world) {
    set_grey(page, 0.8);
    // The first line at or right of the box's left edge that lies whole centimetres from the
    // origin: origin 63 and edge 20 give 63 - 40 = 23. floor makes this hold for an origin left of
    // the box too.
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
    // As a float the scale prints in its shortest form, such as "1 cm = 2.5 eenheden".
    show_text(page, x + 23.0, y + 1.1, 3.0, "1 cm = " + plain_number(static_cast<float>(units_per_cm)) + " eenheden");
}

}  // namespace kolmera
