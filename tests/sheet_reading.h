// The worksheet's strobe picture read back from the files the snapshot tool writes: its
// circles and its cross from the SVG (an XML parser's view of cairo's paths), its exposure
// numbers from the PDF as pdftotext places its words, how many of the numbers' boxes
// overlap another number, a circle or the cross, and how many stand nearer another
// circle's edge than their own circle's.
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
// One exposure of the strobe picture: its ring, the particle (1: a black ring, 2: a coloured
// one) and its number.
struct Exposure {
    Circle ring;
    int particle, number;
};

// The rings inside the strobe picture on page 1, each particle's in the order drawn (time
// order), numbered 1, 2, ... or, where the page's note names the exposures drawn of a
// particle ("Deeltje 1: alleen opname 1 t/m 7, 9 en 11 zijn getekend"), as it names them.
std::vector<Exposure> exposures_in(const std::string& svg, const std::string& page_text);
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

// How far a number's box stands from a circle's edge (its ring's middle line): outside the
// circle, inside it or on the ring (0).
double distance_to_edge(const WordBox& box, const Circle& circle);

struct Nearness {
    int numbers = 0;         // numbers read
    int nearer_other = 0;    // nearer another circle's edge than their own circle's
    int much_nearer = 0;     // and at least 20 % nearer
};

// Each number is taken as its own the circle of that number (of either particle) that
// leaves fewest numbers nearer another circle: a reader who takes the nearest circle
// bearing a number's value reads every number right exactly when none is counted here.
// Circles at the own one's centre (both particles' at the collision point, one moment at
// one place) are not another circle.
Nearness nearness_in(const std::vector<WordBox>& numbers, const std::vector<Exposure>& exposures);

// The overlaps on the sheet of one scenario, given as the snapshot tool's options.
Overlaps sheet_overlaps(const std::string& options);

// Particle 2 on a copy that prints only black and white: page 1 rendered grey at 300 dots
// per inch (pdftoppm) and cut at 50 % (ImageMagick's threshold), sampled on a grid a tenth
// of a millimetre apart inside particle 2's rings and away from particle 1's circles.
struct ThresholdCopy {
    int inside = 0;  // points sampled; none when the copy was not made
    int dark = 0;    // of them black on the copy
};
ThresholdCopy particle_2_on_a_copy(const std::string& pdf, const std::vector<Exposure>& exposures);

struct SheetReading {
    bool written = false;
    Overlaps overlaps;
    Nearness nearness;
    int marked = 0;    // numbers the page's notes name as nearer another circle than their own
    ThresholdCopy copy;  // with a copy asked for
    std::string text;  // page 1's text
};

// The sheet of one scenario read back: its overlaps and its numbers' nearness.
SheetReading read_sheet(const std::string& options, bool copy = false);

// The snapshot tool's options of each student's scenario in a class set (from the command
// its CSV gives each student), the class given as the tool's options.
std::vector<std::string> class_scenarios(const std::string& options);

}  // namespace kolmera::test
