// kolmera-icon: draws the program's icon, a PNG of any size or a scalable SVG, at build time.
//
// Two particles in their screen colours on the screen's black, each with its path in to the
// point where they collide and out again. Strokes and particles never get thinner than a few
// pixels, so at 16 and 24 pixels both particles and both paths still show.
#include <cairo-svg.h>
#include <cairo.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <numbers>
#include <string_view>

#include "display/scene.h"
#include "platform/screen/palette.h"

namespace {

using kolmera::colour_background;
using kolmera::colour_particle_1;
using kolmera::colour_particle_2;

constexpr int largest_size = 4096;
constexpr double pi = std::numbers::pi;

void set_colour(cairo_t* cr, int colour) {
    const std::uint32_t rgb = kolmera::palette[static_cast<std::size_t>(colour)];
    cairo_set_source_rgb(cr, ((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0,
                         (rgb & 0xFF) / 255.0);
}

// A particle's path through the collision point, in units of the icon's side from that
// point (y down): where it came from and where it has gone, and there its size.
struct Particle {
    double from_x, from_y, to_x, to_y, radius, min_radius_px;
    int colour;
};

void draw_rounded_square(cairo_t* cr, double side) {
    const double corner = 0.18 * side;
    cairo_new_sub_path(cr);
    cairo_arc(cr, side - corner, corner, corner, -pi / 2, 0);
    cairo_arc(cr, side - corner, side - corner, corner, 0, pi / 2);
    cairo_arc(cr, corner, side - corner, corner, pi / 2, pi);
    cairo_arc(cr, corner, corner, corner, pi, 1.5 * pi);
    cairo_close_path(cr);
    set_colour(cr, colour_background);
    cairo_fill(cr);
}

// The moment after the collision, as the program shows it: each particle's path comes in
// to the collision point and leaves it, the particle at the end.
void draw_icon(cairo_t* cr, double side) {
    draw_rounded_square(cr, side);
    const double collision_x = 0.44 * side, collision_y = 0.52 * side;
    const Particle particles[] = {{-0.38, 0.0, -0.15, -0.33, 0.11, 2.3, colour_particle_1},
                                  {0.19, 0.36, 0.38, 0.03, 0.125, 2.6, colour_particle_2}};
    cairo_set_line_width(cr, std::max(0.05 * side, 1.5));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    for (const Particle& p : particles) {
        cairo_move_to(cr, collision_x + p.from_x * side, collision_y + p.from_y * side);
        cairo_line_to(cr, collision_x, collision_y);
        cairo_line_to(cr, collision_x + p.to_x * side, collision_y + p.to_y * side);
        set_colour(cr, p.colour);
        cairo_stroke(cr);
    }
    for (const Particle& p : particles) {
        cairo_arc(cr, collision_x + p.to_x * side, collision_y + p.to_y * side,
                  std::max(p.radius * side, p.min_radius_px), 0, 2 * pi);
        set_colour(cr, p.colour);
        cairo_fill(cr);
    }
}

int reported(cairo_status_t status, const char* path) {
    if (status == CAIRO_STATUS_SUCCESS) return 0;
    std::fprintf(stderr, "kolmera-icon: cannot write %s: %s\n", path,
                 cairo_status_to_string(status));
    return 1;
}

int write_png(int size, const char* path) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
    cairo_t* cr = cairo_create(surface);
    draw_icon(cr, size);
    cairo_destroy(cr);
    const cairo_status_t status = cairo_surface_write_to_png(surface, path);
    cairo_surface_destroy(surface);
    return reported(status, path);
}

int write_svg(const char* path) {
    constexpr double side = 256;
    cairo_surface_t* surface = cairo_svg_surface_create(path, side, side);
    cairo_t* cr = cairo_create(surface);
    draw_icon(cr, side);
    cairo_destroy(cr);
    cairo_surface_finish(surface);
    const cairo_status_t status = cairo_surface_status(surface);
    cairo_surface_destroy(surface);
    return reported(status, path);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: kolmera-icon SIZE OUT.png | kolmera-icon --svg OUT.svg\n");
        return 2;
    }
    const std::string_view what = argv[1];
    if (what == "--svg") return write_svg(argv[2]);
    int size = 0;
    const auto [end, error] = std::from_chars(what.data(), what.data() + what.size(), size);
    if (error != std::errc{} || end != what.data() + what.size() || size < 1 ||
        size > largest_size) {
        std::fprintf(stderr, "kolmera-icon: the size is a whole number of pixels from 1 to %d\n",
                     largest_size);
        return 2;
    }
    return write_png(size, argv[2]);
}
