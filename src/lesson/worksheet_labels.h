// Numbers placed beside circles on the page, in millimetres: each label goes into the first
// spot, tried in rings round its circle from the side it prefers outward, whose box keeps
// clear of every circle, every line, every label placed before it and the edge of the
// picture. A circle that holds the label's own circle (a heavy partner's) keeps only its
// ring clear: the label may stand on its light inside. Where no spot is clear, the one
// with the fewest crossings is taken. A spot is clear only where the box stands nearer its
// own circle's edge than any other circle's, so that a reader can tell which circle a
// number names (both particles' circles at the collision point count as one) by at least
// label_nearness_mm; where none is clear, a spot that crosses nothing goes
// before one nearer its own circle.
#pragma once

#include <vector>

#include "lesson/worksheet_drawing.h"

namespace kolmera {

struct PageSegment {
    double x0, y0, x1, y1;
};

struct LabelBox {
    double left, top, right, bottom;
};

struct PlacedLabel {
    LabelBox box;
    double own_lead;  // how much nearer its own circle's edge than any other circle's (mm; < 0: another is nearer)
};

struct LabelToPlace {
    PageCircle beside;             // the circle the label names
    double width, height;          // the label's box
    double prefer_x, prefer_y;     // the direction tried first, a unit vector on the page
};

// Clearance kept round a label's box to circles and lines, and the wider gap between two
// labels, so that each reads as a number of its own (a text reader joins two numbers under
// about a millimetre apart into one).
inline constexpr double label_clearance_mm = 0.3;
inline constexpr double label_gap_mm = 1.0;
// How much nearer its own circle's edge a label stands than any other circle's: enough that
// a reader's box round the printed glyphs keeps the order.
inline constexpr double label_nearness_mm = 0.4;

// The labels' boxes, in the order given; labels placed earlier get the better spots. Each
// label's own circle is the one of `circles` at its `beside` circle's centre.
std::vector<PlacedLabel> place_labels(const std::vector<LabelToPlace>& labels, const std::vector<PageCircle>& circles,
                                   const std::vector<PageSegment>& lines, const Box& inside);

}  // namespace kolmera
