// What the worksheet's pages are laid out with: lengths in millimetres on the A4 page, texts
// measured by the page text tables, the screen's palette, and a world window mapped onto a
// box of the page at one scale with a centimetre grid. Each call adds its texts and lines to
// the page, in the page's pen colour.
#pragma once

#include <string>
#include <vector>

#include "lesson/page.h"
#include "lesson/page_text.h"

namespace kolmera {

// The pages' margin, left and right, and the width of text between the margins.
inline constexpr double page_margin_mm = 15.0;
inline constexpr double page_text_width_mm = page_width_mm - 2 * page_margin_mm;

// Text with its baseline starting at (x, y) mm, `size` mm high; returns its width in mm.
double show_text(Page& page, double x, double y, double size, const std::string& text,
                 Weight weight = Weight::normal);
// The same, made smaller where needed to fit `width` mm.
void show_text_fitting(Page& page, double x, double y, double size, double width,
                       const std::string& text, Weight weight = Weight::normal);
// The smallest size running text is made, 8 pt.
inline constexpr double smallest_text_mm = 8.0 / points_per_mm;
// `text` whole where it fits `width` mm at 8 pt, else its longest head that fits with an
// ellipsis after it.
std::string shortened_to_fit(const std::string& text, double width, Weight weight = Weight::normal);
// The lines `text` takes in `width` mm at 8 pt: broken after the last of `breaks` that fits,
// or where none does between two characters, each line after the first indented by
// `indent` mm.
std::vector<std::string> wrapped_lines(double width, const std::string& text, const std::string& breaks,
                                       double indent = 4.0);
// Text made smaller where needed to fit `width` mm, down to 8 pt; beyond that it goes on
// over the wrapped lines, `line_step` mm apart. Returns the number of lines.
int show_text_wrapping(Page& page, double x, double y, double size, double width, double line_step,
                       const std::string& text, const std::string& breaks, double indent = 4.0);
Colour grey(double level);  // 0 black, 1 white
// Colour `colour` of the palette mixed with white: `share` of it, the rest white.
Colour palette_tint(int colour, double share);

// The pen's colour.
void set_grey(Page& page, double level);
void set_palette_colour(Page& page, int colour);

void stroke_line(Page& page, double x0, double y0, double x1, double y1, double width_mm);
void stroke_rectangle(Page& page, double x, double y, double w, double h, double width_mm);

// World coordinates (y up) onto the page (mm, y down): one world unit is `mm_per_unit`,
// the world origin stands at (origin_x, origin_y) mm.
struct WorldOnPage {
    double origin_x = 0, origin_y = 0, mm_per_unit = 1;
    double x(double world_x) const { return origin_x + world_x * mm_per_unit; }
    double y(double world_y) const { return origin_y - world_y * mm_per_unit; }
};

// World units per centimetre, a round number (1, 1.5, 2, 2.5, 3, 4, 5, 6 or 8 times a power
// of ten), the smallest that fits `world_width` by `world_height` into `width` by `height` mm.
double units_per_centimetre(double world_width, double world_height, double width, double height);

// The world window whose extent [xmin, xmax] x [ymin, ymax] lies in the middle of `box`, at
// `units_per_cm`, the origin moved onto the nearest line crossing of the box's grid.
WorldOnPage place_world(const Box& box, double xmin, double xmax, double ymin, double ymax,
                        double units_per_cm);

// A very light grid of `step` mm in `box` from its corner, and the frame: room to draw in.
void draw_light_grid(Page& page, const Box& box, double step);

// A light grey centimetre grid in `box`, its lines through the world origin, and the frame.
void draw_centimetre_grid(Page& page, const Box& box, const WorldOnPage& world);

// "1 cm = ... eenheden" beside a bar of 2 cm, from (x, y) mm.
void draw_scale_line(Page& page, double x, double y, double units_per_cm);

}  // namespace kolmera
