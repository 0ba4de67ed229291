// The worksheet's strobe picture read back from the files the snapshot tool writes: its
// circles and its cross from the SVG (an XML parser's view of cairo's paths), its exposure
// numbers from the PDF as pdftotext places its words, and how many of the numbers' boxes
// overlap another number, a circle or the cross.
#pragma once

#include <string>
#include <vector>

namespace kolmera::test {

struct Circle {
    double x, y, radius;  // points, y down
};

struct WordBox {
    std::string text;
    double left, top, right, bottom;  // points, y down
};

struct Segment {
    double x0, y0, x1, y1;
};

// Closed paths of Bezier arcs at one distance from their mean: cairo's circles.
std::vector<Circle> circles_in(const std::string& svg);
// Straight strokes at 45 degrees: the arms of the collision cross.
std::vector<Segment> diagonal_strokes_in(const std::string& svg);
// Words of digits only inside the strobe picture on page 1 of the PDF.
std::vector<WordBox> exposure_numbers_in(const std::string& pdf);

std::string read_file(const std::string& path);

struct Overlaps {
    int numbers = 0;  // pairs of numbers whose boxes overlap
    int circles = 0;  // a number's box over a circle's ring, or inside a circle that holds no other
    int cross = 0;    // a number's box over an arm of the cross
    int total() const { return numbers + circles + cross; }
};

Overlaps overlaps_in(const std::vector<WordBox>& numbers, const std::vector<Circle>& circles,
                     const std::vector<Segment>& cross);

// The overlaps on the sheet of one scenario, given as the snapshot tool's options.
Overlaps sheet_overlaps(const std::string& options);

}  // namespace kolmera::test
