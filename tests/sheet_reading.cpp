/*
 * Finds where a sheet's exposure numbers collide with each other, with circles or with the cross.
 * sheet_overlaps writes the same scenario twice: the numbers' boxes come from the PDF through
 * pdftotext, the circles and diagonal strokes from the SVG's path data. overlaps_in then compares
 * the two sets directly, with no conversion, so both files must use the same unit and origin.
 * Shapes are recognised by their geometry alone, so a change in how the sheet draws them can make
 * them go unnoticed here.
 */
#include "sheet_reading.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>

#include "snapshot_command.h"

namespace kolmera::test {

namespace {

// The strobe picture's box on page 1, in points: 57 mm to 147 mm from the top.
constexpr double picture_top = 57.0 * 72 / 25.4, picture_bottom = 147.0 * 72 / 25.4;
// Half the width of a circle's ring, 0.3 mm.
constexpr double half_ring = 0.15 * 72 / 25.4;

// The path data of the SVG's paths outside its glyph definitions.
std::vector<std::string> path_data_in(const std::string& svg) {
    std::vector<std::string> paths;
    // Glyph outlines are paths too, so the search starts after the definitions; an SVG without any
    // is searched from its beginning.
    const std::size_t body = svg.find("</defs>");
    static const std::regex path_data(R"re(<path[^>]* d="([^"]*)")re");
    for (auto it = std::sregex_iterator(svg.begin() + static_cast<long>(body == std::string::npos ? 0 : body),
                                        svg.end(), path_data);
         it != std::sregex_iterator(); ++it)
        paths.push_back((*it)[1].str());
    return paths;
}

bool boxes_overlap(const WordBox& a, const WordBox& b) {
    // The comparisons are strict: boxes that only share an edge do not overlap.
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

double distance_to_box(double x, double y, const WordBox& b) {
    // Clamping gives the box's point nearest to (x, y), so the distance is 0 for a point inside
    // the box or on its edge.
    return std::hypot(x - std::clamp(x, b.left, b.right), y - std::clamp(y, b.top, b.bottom));
}

// Sampled along the segment: fine enough at a tenth of a point.
bool segment_meets_box(const Segment& s, const WordBox& b) {
    // The added 1 keeps `steps` above zero for a segment of no length. The arm from (19, 7) to
    // (25, 1) is 8.49 long and gets 85 steps.
    const int steps = 1 + static_cast<int>(std::hypot(s.x1 - s.x0, s.y1 - s.y0) * 10);
    for (int i = 0; i <= steps; ++i) {
        const double t = static_cast<double>(i) / steps;
        if (distance_to_box(s.x0 + t * (s.x1 - s.x0), s.y0 + t * (s.y1 - s.y0), b) == 0) return true;
    }
    return false;
}

// A number over a circle: on its ring, or inside it, unless that circle holds other
// circles (a heavy particle's over the collision point), whose numbers may stand on its
// light inside.
bool covers(const WordBox& b, const Circle& c, const std::vector<Circle>& all) {
    const double reach = c.radius + half_ring;
    // The box's nearest point lies beyond the ring's outer edge: the two are clear of each other.
    if (distance_to_box(c.x, c.y, b) >= reach) return false;
    const double far_x = std::max(std::abs(b.left - c.x), std::abs(b.right - c.x));
    const double far_y = std::max(std::abs(b.top - c.y), std::abs(b.bottom - c.y));
    // The farthest corner decides whether the box lies wholly within the ring. With radius 20 the
    // inner edge is at 19.57, so a box whose farthest corner is 15 from the centre is not on the
    // ring.
    if (std::hypot(far_x, far_y) >= c.radius - half_ring) return true;  // on the ring
    // The strict radius test also keeps the circle from being counted as one that it holds itself.
    for (const Circle& other : all)
        if (other.radius < c.radius && std::hypot(other.x - c.x, other.y - c.y) + other.radius <= c.radius) return false;
    return true;
}

}  // namespace

std::vector<Circle> circles_in(const std::string& svg) {
    std::vector<Circle> circles;
    for (const std::string& data : path_data_in(svg)) {
        std::istringstream in(data);
        std::string command;
        double x0, y0;
        // Commands and numbers are read as words, so path data must have spaces between them and a
        // C before each curve.
        if (!(in >> command >> x0 >> y0) || command != "M") continue;
        std::vector<std::pair<double, double>> ends{{x0, y0}};
        bool only_curves = true;
        while (in >> command) {
            double v[6];
            // Any other command, a closing Z included, rules the path out. Of each curve only the
            // end point is kept, because the control points do not lie on the circle.
            if (command != "C" || !(in >> v[0] >> v[1] >> v[2] >> v[3] >> v[4] >> v[5])) {
                only_curves = false;
                break;
            }
            ends.emplace_back(v[4], v[5]);
        }
        if (!only_curves || ends.size() < 3 || std::hypot(ends.back().first - x0, ends.back().second - y0) > 0.01)
            continue;
        // The last end repeats the start and would pull the centre towards it: for (1, 0), (0, 1),
        // (-1, 0), (0, -1) the mean x is 0, but 0.2 with the start counted twice.
        ends.pop_back();
        Circle c{0, 0, 0};
        for (const auto& [x, y] : ends) c.x += x / ends.size(), c.y += y / ends.size();
        c.radius = std::hypot(x0 - c.x, y0 - c.y);
        bool round = c.radius > 0;
        // Every end must be as far from the centre as the start is, within 0.01, or the closed
        // curve is no circle.
        for (const auto& [x, y] : ends) round = round && std::abs(std::hypot(x - c.x, y - c.y) - c.radius) < 0.01;
        if (round) circles.push_back(c);
    }
    return circles;
}

std::vector<Segment> diagonal_strokes_in(const std::string& svg) {
    std::vector<Segment> strokes;
    for (const std::string& data : path_data_in(svg)) {
        std::istringstream in(data);
        std::string move, line, more;
        Segment s{};
        // The path must be a single line: reading one word more has to fail.
        if (!(in >> move >> s.x0 >> s.y0 >> line >> s.x1 >> s.y1) || move != "M" || line != "L" || (in >> more))
            continue;
        const double dx = std::abs(s.x1 - s.x0), dy = std::abs(s.y1 - s.y0);
        // Only strokes at 45 degrees and more than 1 point wide are kept, which leaves out level,
        // upright and tiny lines.
        if (dx > 1 && std::abs(dx - dy) < 0.01) strokes.push_back(s);
    }
    return strokes;
}

std::vector<WordBox> exposure_numbers_in(const std::string& pdf) {
    const std::string words = run_command("pdftotext -bbox -f 1 -l 1 " + pdf + " -").out;
    static const std::regex word(
        R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)">([0-9]+)</word>)re");
    std::vector<WordBox> numbers;
    for (auto it = std::sregex_iterator(words.begin(), words.end(), word); it != std::sregex_iterator(); ++it) {
        const WordBox b{(*it)[5].str(), std::stod((*it)[1]), std::stod((*it)[2]), std::stod((*it)[3]),
                        std::stod((*it)[4])};
        // Page 1 can hold other whole numbers; only those wholly between 161.6 and 416.7 points
        // from the top belong to the picture.
        if (b.top > picture_top && b.bottom < picture_bottom) numbers.push_back(b);
    }
    return numbers;
}

std::string read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

Overlaps overlaps_in(const std::vector<WordBox>& numbers, const std::vector<Circle>& circles,
                     const std::vector<Segment>& cross) {
    Overlaps o;
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        // Starting at i + 1 counts each pair once; a number on two circles, though, counts twice
        // in `circles`.
        for (std::size_t j = i + 1; j < numbers.size(); ++j) o.numbers += boxes_overlap(numbers[i], numbers[j]);
        for (const Circle& c : circles) o.circles += covers(numbers[i], c, circles);
        for (const Segment& s : cross) o.cross += segment_meets_box(s, numbers[i]);
    }
    return o;
}

Overlaps sheet_overlaps(const std::string& options) {
    const std::string pdf = temporary_file("labels", ".pdf"), svg = temporary_file("labels", ".svg");
    // The -1 values remain when either sheet is not written, so callers can tell that from a sheet
    // with no overlaps.
    Overlaps o{-1, -1, -1};
    if (snapshot(options + " --sheet " + pdf).status == 0 && snapshot(options + " --sheet " + svg).status == 0) {
        const std::string drawing = read_file(svg);
        o = overlaps_in(exposure_numbers_in(pdf), circles_in(drawing), diagonal_strokes_in(drawing));
    }
    std::remove(pdf.c_str());
    std::remove(svg.c_str());
    return o;
}

}  // namespace kolmera::test
