// Numbers placed beside circles on the page, in millimetres: each label goes into the first
// spot, tried in rings round its circle from the side it prefers outward, whose box keeps
// clear of every circle, every line, every label placed before it and the edge of the
// picture. A circle that holds the label's own circle (a heavy partner's) keeps only its
// ring clear: the label may stand on its light inside. Where no spot is clear, the one
// with the fewest crossings is taken.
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

struct LabelToPlace {
    PageCircle beside;             // the circle the label names
    double width, height;          // the label's box
    double prefer_x, prefer_y;     // the direction tried first, a unit vector on the page
};

// Clearance kept round a label's box to circles and lines, and the wider gap between two
// labels, so that each reads as a number of its own (a text reader joins closer ones too).
inline constexpr double label_clearance_mm = 0.3;
inline constexpr double label_gap_mm = 0.9;

// The labels' boxes, in the order given; labels placed earlier get the better spots.
std::vector<LabelBox> place_labels(const std::vector<LabelToPlace>& labels, const std::vector<PageCircle>& circles,
                                   const std::vector<PageSegment>& lines, const Box& inside);

}  // namespace kolmera
