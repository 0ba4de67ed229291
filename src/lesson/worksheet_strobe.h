// The worksheet's strobe picture: both particles at N equally spaced moments of the approach
// (t = 0, 1/(N-1), ..., 1) and of the departure, numbered 1 to 2N - 1 in time order (the
// approach's last and the departure's first exposure are one moment, at the collision
// point), as circles of the screen's radii (at least 0.4 mm, so each shows), in world units
// at one round scale that fits them all. Where a particle's exposures of a phase lie closer than 2 mm, only the first
// and the last of that phase are drawn, and a note says so.
#pragma once

#include <cairo.h>

#include <string>
#include <vector>

#include "lesson/worksheet_drawing.h"
#include "model/scenario.h"

namespace kolmera {

inline constexpr double closest_exposures_mm = 2.0;

struct StrobePicture {
    double units_per_cm = 1;
    std::vector<std::string> notes;  // Dutch, one line each
};

StrobePicture draw_strobe_picture(cairo_t* cr, const Scenario& s, int exposures, const Box& box);

// What tells the particles apart, in a line from (x, y) mm.
void draw_strobe_legend(cairo_t* cr, double x, double y);

}  // namespace kolmera
