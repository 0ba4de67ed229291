// The worksheet's strobe picture: both particles at N equally spaced moments of the approach
// (t = 0, 1/(N-1), ..., 1) and of the departure, numbered 1 to 2N - 1 in time order (the
// approach's last and the departure's first exposure are one moment, at the collision
// point, drawn and numbered once), as circles of the screen's radii in world units at one
// round scale that fits them all. A particle whose circles would be under 1.5 mm across
// at that scale is drawn 1.5 mm across, so that it shows and keeps its fill on a copy, and
// a note gives its size to scale.
//
// A phase shows every k-th exposure, counted from the collision, with k the least that
// keeps two drawn circles of the particle at least 2 mm apart and overlapping by no more
// than a tenth of their diameter; a note names the exposures drawn. Where even the phase's
// two ends would overlap so, only the collision exposure is drawn: the phase cannot be
// measured on the page, and the page gives that velocity instead.
//
// Each number stands beside its circle clear of every circle, of the collision cross, of
// the particles' paths and of the other numbers, nearer its own circle than any other
// (see worksheet_labels.h); a note names the numbers that could not be placed so.
//
// Particle 2's circles are filled with a light tint under dark hatching, which a copier
// that prints only black and white keeps; the hatching leaves out the numbers' boxes.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "lesson/worksheet_drawing.h"
#include "lesson/worksheet_labels.h"
#include "model/scenario.h"

namespace kolmera {

inline constexpr double closest_exposures_mm = 2.0;
inline constexpr double largest_circle_overlap = 0.1;  // of a drawn circle's diameter
inline constexpr double smallest_circle_mm = 1.5;      // across

struct StrobePhase {
    std::vector<int> numbers;  // the exposures drawn, in time order (the collision's with the approach)
    bool thinned = false;      // some exposures of the phase are left out
    bool measurable = true;    // two of the phase's exposures stand apart on the page
};

struct StrobeNumber {
    std::string text;
    LabelBox box;
    double baseline;  // mm
    int particle;     // 0 or 1
    double own_lead;  // mm nearer its own circle's edge than any other circle's (< 0: another is nearer)
};

struct StrobeLayout {
    Box box;
    double units_per_cm = 1;
    WorldOnPage world;
    std::array<double, 2> radius_mm{};             // as drawn, per particle
    std::array<double, 2> scale_radius_mm{};       // to scale, per particle
    std::array<std::array<StrobePhase, 2>, 2> phases;  // [particle][approach, departure]
    std::array<std::vector<PageCircle>, 2> circles;    // per particle, centres in mm
    std::vector<StrobeNumber> numbers;
};

inline constexpr double strobe_number_size_mm = 2.4;

StrobeLayout lay_out_strobe_picture(const Scenario& s, int exposures, const Box& box);
void draw_strobe_picture(Page& page, const StrobeLayout& layout);

// Dutch, one line for each particle whose exposures are not all drawn, each whose circles
// are drawn larger than to scale, and each with numbers nearer another circle than their own.
std::vector<std::string> strobe_notes(const StrobeLayout& layout);

// What tells the particles apart, in a line from (x, y) mm.
void draw_strobe_legend(Page& page, double x, double y);

}  // namespace kolmera
