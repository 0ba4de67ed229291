// What the worksheet's pages draw with: lengths in millimetres on the A4 page (cairo works
// in points, with no transformation, so the SVG's paths stand in page points), DejaVu Sans
// through fontconfig, the screen's palette, and a world window mapped onto a box of the page
// at one scale with a centimetre grid.
#pragma once

#include <cairo.h>

#include <string>

namespace kolmera {

inline constexpr double page_width_mm = 210.0;
inline constexpr double page_height_mm = 297.0;
inline constexpr double points_per_mm = 72.0 / 25.4;

inline double pt(double mm) { return mm * points_per_mm; }

enum class Weight { normal, bold };

// Text with its baseline starting at (x, y) mm, `size` mm high; returns its width in mm.
double show_text(cairo_t* cr, double x, double y, double size, const std::string& text,
                 Weight weight = Weight::normal);
// The same, made smaller where needed to fit `width` mm.
void show_text_fitting(cairo_t* cr, double x, double y, double size, double width,
                       const std::string& text, Weight weight = Weight::normal);
double text_width(cairo_t* cr, double size, const std::string& text, Weight weight = Weight::normal);
// The smallest size running text is made, 8 pt.
inline constexpr double smallest_text_mm = 8.0 / points_per_mm;
// Text made smaller where needed to fit `width` mm, down to 8 pt; beyond that it breaks
// after one of `breaks` (the last that fits) and goes on `line_step` mm lower, indented by
// `indent` mm. Returns the number of lines.
int show_text_wrapping(cairo_t* cr, double x, double y, double size, double width, double line_step,
                       const std::string& text, const std::string& breaks, double indent = 4.0);
// How far the font reaches above and below the baseline at `size`, in mm: the box a text
// reader gives a line.
struct FontReach {
    double ascent, descent;
};
FontReach font_reach(cairo_t* cr, double size, Weight weight = Weight::normal);

void set_grey(cairo_t* cr, double level);  // 0 black, 1 white
void set_palette_colour(cairo_t* cr, int colour);
// Colour `colour` of the palette mixed with white: `share` of it, the rest white.
void set_palette_tint(cairo_t* cr, int colour, double share);

void stroke_line(cairo_t* cr, double x0, double y0, double x1, double y1, double width_mm);
void stroke_rectangle(cairo_t* cr, double x, double y, double w, double h, double width_mm);

// World coordinates (y up) onto the page (mm, y down): one world unit is `mm_per_unit`,
// the world origin stands at (origin_x, origin_y) mm.
struct WorldOnPage {
    double origin_x = 0, origin_y = 0, mm_per_unit = 1;
    double x(double world_x) const { return origin_x + world_x * mm_per_unit; }
    double y(double world_y) const { return origin_y - world_y * mm_per_unit; }
};

struct Box {
    double x = 0, y = 0, width = 0, height = 0;  // mm, top left corner
};

// World units per centimetre, a round number (1, 1.5, 2, 2.5, 3, 4, 5, 6 or 8 times a power
// of ten), the smallest that fits `world_width` by `world_height` into `width` by `height` mm.
double units_per_centimetre(double world_width, double world_height, double width, double height);

// The world window whose extent [xmin, xmax] x [ymin, ymax] lies in the middle of `box`, at
// `units_per_cm`, the origin moved onto the nearest line crossing of the box's grid.
WorldOnPage place_world(const Box& box, double xmin, double xmax, double ymin, double ymax,
                        double units_per_cm);

// A very light grid of `step` mm in `box` from its corner, and the frame: room to draw in.
void draw_light_grid(cairo_t* cr, const Box& box, double step);

// A light grey centimetre grid in `box`, its lines through the world origin, and the frame.
void draw_centimetre_grid(cairo_t* cr, const Box& box, const WorldOnPage& world);

// "1 cm = ... eenheden" beside a bar of 2 cm, from (x, y) mm.
void draw_scale_line(cairo_t* cr, double x, double y, double units_per_cm);

}  // namespace kolmera
