/*
 * Has the program write a sheet as PDF and SVG and measures the strobe picture in them. read_sheet
 * leads the way: printed numbers come from the PDF, circles and cross strokes from the SVG, both
 * in points from the page's top left, so they can be compared directly. exposures_in gives each
 * ring its particle and number, which nearness_in and particle_2_on_a_copy need, while overlaps_in
 * works on bare shapes. class_scenarios turns a class's data file into option strings that
 * read_sheet accepts.
 */
#include "sheet_reading.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <climits>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <numeric>
#include <optional>
#include <regex>
#include <sstream>

#include "snapshot_command.h"

namespace kolmera::test {

namespace {

// The strobe picture's box on page 1, in points: 57 mm to 147 mm from the top.
constexpr double picture_top = 57.0 * 72 / 25.4, picture_bottom = 147.0 * 72 / 25.4;
// Half the width of a circle's ring, 0.3 mm.
constexpr double half_ring = 0.15 * 72 / 25.4;

struct SvgPath {
    // The raw attribute texts; `style` is empty for a path that has none.
    std::string style, data;
};

// The SVG's paths outside its glyph definitions.
std::vector<SvgPath> paths_in(const std::string& svg) {
    std::vector<SvgPath> paths;
    // Searched by hand: std::regex recurses for each character and overflows the stack on the
    // long path of a QR code's modules.
    const std::size_t body = svg.find("</defs>");
    for (std::size_t at = svg.find("<path", body == std::string::npos ? 0 : body); at != std::string::npos;
         at = svg.find("<path", at + 1)) {
        // The space before each name matters: without it, d=" would also be found inside id=". An
        // attribute found beyond `end` belongs to a later element and is not used.
        const std::size_t end = svg.find('>', at), data = svg.find(" d=\"", at), style = svg.find(" style=\"", at);
        if (end == std::string::npos || data == std::string::npos || data > end) continue;
        const std::size_t close = svg.find('"', data + 4);
        if (close == std::string::npos) break;
        SvgPath path{"", svg.substr(data + 4, close - data - 4)};
        if (style != std::string::npos && style < end) {
            const std::size_t style_close = svg.find('"', style + 8);
            if (style_close != std::string::npos) path.style = svg.substr(style + 8, style_close - style - 8);
        }
        paths.push_back(path);
    }
    return paths;
}

// A closed path of Bezier arcs at one distance from their mean: one of cairo's circles.
std::optional<Circle> circle_of(const std::string& data) {
    std::istringstream in(data);
    std::string command;
    double x0, y0;
    if (!(in >> command >> x0 >> y0) || command != "M") return std::nullopt;
    std::vector<std::pair<double, double>> ends{{x0, y0}};
    while (in >> command) {
        double v[6];
        // Only where each arc ends is kept, not its control points. Any other command rejects the
        // path, a closing Z too, so the last arc itself must come back to the start.
        if (command != "C" || !(in >> v[0] >> v[1] >> v[2] >> v[3] >> v[4] >> v[5])) return std::nullopt;
        ends.emplace_back(v[4], v[5]);
    }
    if (ends.size() < 3 || std::hypot(ends.back().first - x0, ends.back().second - y0) > 0.01) return std::nullopt;
    // The last end repeats the start. Left in, it would count twice in the mean: for four arcs of
    // radius 2 round 0, 0 that start at 2, 0, the centre would move to x = 0.4.
    ends.pop_back();
    Circle c{0, 0, 0};
    for (const auto& [x, y] : ends) c.x += x / ends.size(), c.y += y / ends.size();
    c.radius = std::hypot(x0 - c.x, y0 - c.y);
    bool round = c.radius > 0;
    // Rejects closed curves whose arcs end at unequal distances from the centre, such as an
    // ellipse drawn in quarters.
    for (const auto& [x, y] : ends) round = round && std::abs(std::hypot(x - c.x, y - c.y) - c.radius) < 0.01;
    if (!round) return std::nullopt;
    return c;
}

bool same_centre(const Circle& a, const Circle& b) { return std::hypot(a.x - b.x, a.y - b.y) < 0.01; }

// "1 t/m 7, 9, 11 en 13" as the numbers it names.
std::vector<int> listed_numbers(const std::string& list) {
    // The example above gives ten numbers: 1 to 7 from the range, then 9, 11 and 13. The words
    // between the items are skipped because the pattern only looks for digits.
    std::vector<int> numbers;
    static const std::regex item(R"re((\d+)(?: t/m (\d+))?)re");
    for (auto it = std::sregex_iterator(list.begin(), list.end(), item); it != std::sregex_iterator(); ++it) {
        const int first = std::stoi((*it)[1]), last = (*it)[2].matched ? std::stoi((*it)[2]) : first;
        for (int n = first; n <= last; ++n) numbers.push_back(n);
    }
    return numbers;
}

bool boxes_overlap(const WordBox& a, const WordBox& b) {
    // Strict comparisons: boxes that merely share an edge do not overlap.
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

double distance_to_box(double x, double y, const WordBox& b) {
    // Clamping finds the box's point nearest to x, y. A point inside or on the border is its own
    // nearest point, so the distance is exactly 0, which segment_meets_box tests for.
    return std::hypot(x - std::clamp(x, b.left, b.right), y - std::clamp(y, b.top, b.bottom));
}

// Sampled along the segment: fine enough at a tenth of a point.
bool segment_meets_box(const Segment& s, const WordBox& b) {
    // The added 1 keeps the division below from being by zero for a segment without length. A
    // stroke of 6 by 6 points is 8.49 long and gets 85 steps.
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
    // Clear of the ring's outer edge. With radius 7.7 the reach is 8.13, so a box 8 points from
    // the centre still touches.
    if (distance_to_box(c.x, c.y, b) >= reach) return false;
    // The box's farthest corner from the centre decides whether it lies wholly within the ring's
    // inner edge.
    const double far_x = std::max(std::abs(b.left - c.x), std::abs(b.right - c.x));
    const double far_y = std::max(std::abs(b.top - c.y), std::abs(b.bottom - c.y));
    if (std::hypot(far_x, far_y) >= c.radius - half_ring) return true;  // on the ring
    // Asking for a smaller radius keeps `c` from being found inside itself. One inner circle
    // anywhere in `c` is enough to let the number stand.
    for (const Circle& other : all)
        if (other.radius < c.radius && std::hypot(other.x - c.x, other.y - c.y) + other.radius <= c.radius) return false;
    return true;
}

}  // namespace

std::vector<Circle> circles_in(const std::string& svg) {
    std::vector<Circle> circles;
    // Any round path counts, whatever its style or place on the page, so a circle drawn as two
    // paths is listed twice and an overlap with it counts twice.
    for (const SvgPath& path : paths_in(svg))
        if (const auto c = circle_of(path.data)) circles.push_back(*c);
    return circles;
}

std::vector<Exposure> exposures_in(const std::string& svg, const std::string& page_text) {
    // The note can run over a line end in the extracted text; with single spaces the pattern still
    // matches.
    const std::string text = std::regex_replace(page_text, std::regex(R"(\s+)"), " ");
    // The numbers drawn for each particle, if the page lists them. An empty list means no such
    // note, and then a ring's place in the drawing order is its number.
    std::array<std::vector<int>, 2> named;
    static const std::regex note(R"re(Deeltje ([12]): alleen opname (.+?) (?:is|zijn) getekend)re");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), note); it != std::sregex_iterator(); ++it)
        named[static_cast<std::size_t>(std::stoi((*it)[1]) - 1)] = listed_numbers((*it)[2]);
    std::vector<Exposure> exposures;
    std::array<std::size_t, 2> count{};
    for (const SvgPath& path : paths_in(svg)) {
        const std::size_t stroke = path.style.find("stroke:rgb(");
        const auto ring = circle_of(path.data);
        // Only unfilled, stroked rings go on; a separate fill path would otherwise advance `count`
        // and shift the numbers after it.
        if (!ring || path.style.find("fill:none") == std::string::npos || stroke == std::string::npos) continue;
        if (ring->y < picture_top || ring->y > picture_bottom) continue;
        // A pure black stroke is particle 1, any other colour particle 2.
        const std::size_t p = path.style.find("stroke:rgb(0%,0%,0%);") == stroke ? 0 : 1;
        const std::size_t i = count[p]++;
        // If the note names 2, 5 and 8, the second ring gets 5 and a fourth would get 0. This
        // holds only while the SVG draws each particle's rings in the order of their exposures.
        const int number = i < named[p].size() ? named[p][i] : named[p].empty() ? static_cast<int>(i) + 1 : 0;
        exposures.push_back({*ring, static_cast<int>(p) + 1, number});
    }
    return exposures;
}

std::vector<Segment> diagonal_strokes_in(const std::string& svg) {
    std::vector<Segment> strokes;
    for (const SvgPath& path : paths_in(svg)) {
        std::istringstream in(path.data);
        std::string move, line, more;
        Segment s{};
        // Exactly one move and one line: reading `more` must fail, or the path goes on and is no
        // single stroke.
        if (!(in >> move >> s.x0 >> s.y0 >> line >> s.x1 >> s.y1) || move != "M" || line != "L" || (in >> more))
            continue;
        const double dx = std::abs(s.x1 - s.x0), dy = std::abs(s.y1 - s.y0);
        // Equal width and height means 45 degrees. Level and upright lines fail because one of the
        // two is 0.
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
        // Digits elsewhere on the page are dropped, and so is a number that reaches over the
        // strip's edge.
        if (b.top > picture_top && b.bottom < picture_bottom) numbers.push_back(b);
    }
    return numbers;
}

std::string read_file(const std::string& path) {
    // Binary, since the grey image is read through here too and its bytes must arrive unchanged. A
    // file that cannot be opened reads as an empty string.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

Overlaps overlaps_in(const std::vector<WordBox>& numbers, const std::vector<Circle>& circles,
                     const std::vector<Segment>& cross) {
    Overlaps o;
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        // Starting at i + 1 counts each pair of numbers once. Circles and strokes are counted per
        // pair as well, so one number on two circles adds 2.
        for (std::size_t j = i + 1; j < numbers.size(); ++j) o.numbers += boxes_overlap(numbers[i], numbers[j]);
        for (const Circle& c : circles) o.circles += covers(numbers[i], c, circles);
        for (const Segment& s : cross) o.cross += segment_meets_box(s, numbers[i]);
    }
    return o;
}

double distance_to_edge(const WordBox& box, const Circle& circle) {
    const double near = distance_to_box(circle.x, circle.y, box);
    const double far = std::hypot(std::max(std::abs(box.left - circle.x), std::abs(box.right - circle.x)),
                                  std::max(std::abs(box.top - circle.y), std::abs(box.bottom - circle.y)));
    // Outside the circle the nearest point of the box counts, wholly inside it the farthest
    // corner, and 0 means the edge runs through the box. For a circle of radius 2 round 0, 0, a
    // box from x = 3 to 5 at its height is 1 away.
    if (near >= circle.radius) return near - circle.radius;
    if (far <= circle.radius) return circle.radius - far;
    return 0;
}

Nearness nearness_in(const std::vector<WordBox>& numbers, const std::vector<Exposure>& exposures) {
    Nearness result;
    result.numbers = static_cast<int>(numbers.size());
    // The number's verdicts when exposure `own` is its own (none past the end).
    auto judged = [&](const WordBox& box, std::size_t own) {
        // A number without a circle of its value is infinitely far from its own, so any exposure
        // at all counts as nearer, and as much nearer.
        const double own_distance = own < exposures.size() ? distance_to_edge(box, exposures[own].ring) : INFINITY;
        double other = INFINITY;
        for (std::size_t j = 0; j < exposures.size(); ++j)
            if (j != own && !(own < exposures.size() && same_centre(exposures[j].ring, exposures[own].ring)))
                other = std::min(other, distance_to_edge(box, exposures[j].ring));
        // With 2.1 to its own circle and 1.9 to another, a number is nearer the other but not much
        // nearer, as 0.8 * 2.1 = 1.68; at 3.5 against 0.5 it is both.
        return std::pair{other < own_distance, other <= 0.8 * own_distance};
    };
    std::vector<bool> done(numbers.size());
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        // Boxes of one value are judged together at the first of them, so the later ones must not
        // be judged again.
        if (done[i]) continue;
        std::vector<std::size_t> same, own;  // the boxes of this value, the circles numbered so
        for (std::size_t k = i; k < numbers.size(); ++k)
            if (numbers[k].text == numbers[i].text) same.push_back(k), done[k] = true;
        for (std::size_t j = 0; j < exposures.size(); ++j)
            if (std::to_string(exposures[j].number) == numbers[i].text) own.push_back(j);
        // Every way of giving the boxes distinct circles of their value; the best counts.
        std::vector<std::size_t> order(std::max(own.size(), same.size()));
        // next_permutation reaches every order only from the sorted one. Their number grows as a
        // factorial, so this suits values that few circles share.
        std::iota(order.begin(), order.end(), 0);
        std::pair best{INT_MAX, INT_MAX};
        do {
            std::pair count{0, 0};
            for (std::size_t k = 0; k < same.size(); ++k) {
                const auto [nearer, much] =
                    judged(numbers[same[k]], order[k] < own.size() ? own[order[k]] : exposures.size());
                count.first += nearer, count.second += much;
            }
            // Pairs compare by their first part, so fewer nearer numbers win and the much nearer
            // ones only break a tie.
            best = std::min(best, count);
        } while (std::next_permutation(order.begin(), order.end()));
        result.nearer_other += best.first, result.much_nearer += best.second;
    }
    return result;
}

ThresholdCopy particle_2_on_a_copy(const std::string& pdf, const std::vector<Exposure>& exposures) {
    // The strobe picture's strip of the page, at 300 dots per inch.
    constexpr double scale = 300.0 / 72;
    // 57 mm down is dot row 673, and the 90 mm strip is 1062 rows high, both rounded down.
    const int top = static_cast<int>(picture_top * scale), height = static_cast<int>((picture_bottom - picture_top) * scale);
    const std::string pgm = temporary_file("copy", ".pgm");
    ThresholdCopy copy;
    const Result made = run_command("pdftoppm -gray -r 300 -f 1 -l 1 -x 0 -y " + std::to_string(top) + " -W 2480 -H " +
                                    std::to_string(height) + " " + pdf + " | convert - -threshold 50% -depth 8 pgm:" + pgm);
    const std::string file = read_file(pgm);
    std::remove(pgm.c_str());
    std::istringstream in(file);
    std::string magic;
    int width = 0, rows = 0, largest = 0;
    in >> magic >> width >> rows >> largest;
    // Skips the single whitespace after the header's last number; the pixel bytes begin right
    // behind it.
    in.get();
    const std::size_t start = static_cast<std::size_t>(in.tellg());
    // When a tool fails or the image is cut short, both counts stay 0, so `inside` at 0 means that
    // nothing was measured.
    if (made.status != 0 || magic != "P5" || largest != 255 || file.size() < start + std::size_t(width) * rows) return copy;
    auto dark = [&](double x_pt, double y_pt) {
        // The strip is cropped at the top but not at the left, so only y is shifted.
        const int x = static_cast<int>(x_pt * scale), y = static_cast<int>(y_pt * scale) - top;
        return x >= 0 && y >= 0 && x < width && y < rows &&
               static_cast<unsigned char>(file[start + static_cast<std::size_t>(y * width + x)]) < 128;
    };
    // A dot at this resolution is 0.085 mm, so a step of 0.1 mm samples about once per dot.
    const double mm = 72 / 25.4, step = 0.1 * mm;
    for (const Exposure& e : exposures) {
        if (e.particle != 2) continue;
        // Half a ring width further in than the ring's inner edge, so that the outline's own ink
        // is not taken for fill.
        const double reach = e.ring.radius - 2 * half_ring;
        for (double dx = -reach; dx <= reach; dx += step)
            for (double dy = -reach; dy <= reach; dy += step) {
                const double x = e.ring.x + dx, y = e.ring.y + dy;
                // Starts out true for the corners of the sampled square that lie outside the
                // circle; points under or close to particle 1's circles join them, as the black
                // there may not be particle 2's.
                bool by_particle_1 = std::hypot(dx, dy) > reach;
                for (const Exposure& other : exposures)
                    by_particle_1 = by_particle_1 || (other.particle == 1 && std::hypot(x - other.ring.x, y - other.ring.y) <
                                                                             other.ring.radius + 2 * half_ring);
                if (by_particle_1) continue;
                ++copy.inside;
                copy.dark += dark(x, y);
            }
    }
    return copy;
}

SheetReading read_sheet(const std::string& options, bool copy) {
    const std::string pdf = temporary_file("labels", ".pdf"), svg = temporary_file("labels", ".svg");
    SheetReading reading;
    // Both files must be written; otherwise `written` stays unset and no measurement is made.
    if (snapshot(options + " --sheet " + pdf).status == 0 && snapshot(options + " --sheet " + svg).status == 0) {
        const std::string drawing = read_file(svg);
        const std::vector<WordBox> numbers = exposure_numbers_in(pdf);
        reading.written = true;
        // Read before exposures_in, which finds the notes about drawn exposures in this text.
        reading.text = run_command("pdftotext -f 1 -l 1 " + pdf + " -").out;
        reading.overlaps = overlaps_in(numbers, circles_in(drawing), diagonal_strokes_in(drawing));
        const std::vector<Exposure> exposures = exposures_in(drawing, reading.text);
        reading.nearness = nearness_in(numbers, exposures);
        if (copy) reading.copy = particle_2_on_a_copy(pdf, exposures);
        const std::string text = std::regex_replace(reading.text, std::regex(R"(\s+)"), " ");
        // "Nummer 6 en 7 (deeltje 1) en 7 (deeltje 2) staan dichter bij ..."
        static const std::regex note(R"re(Nummer (.+?) (?:staat|staan) dichter bij)re"),
            part(R"re(([0-9, ent/m]+?) \(deeltje [12]\))re");
        std::smatch found;
        if (std::regex_search(text, found, note)) {
            // The example above has two parts, "6 en 7" and " en 7", which add 2 and 1, so
            // `marked` becomes 3. The copy must outlive the loop, because the iterators point into
            // it.
            const std::string names = found[1];
            for (auto it = std::sregex_iterator(names.begin(), names.end(), part); it != std::sregex_iterator(); ++it)
                reading.marked += static_cast<int>(listed_numbers((*it)[1]).size());
        }
    }
    std::remove(pdf.c_str());
    std::remove(svg.c_str());
    return reading;
}

Overlaps sheet_overlaps(const std::string& options) {
    const SheetReading reading = read_sheet(options);
    // -1 in each count sets a sheet that was not written apart from one without overlaps.
    return reading.written ? reading.overlaps : Overlaps{-1, -1, -1};
}

std::vector<std::string> class_scenarios(const std::string& options) {
    const std::string csv = temporary_file("class", ".csv");
    std::vector<std::string> scenarios;
    if (snapshot(options + " --data " + csv).status == 0) {
        // "kolmera --clock 58532.02 --keys 'enter,1*2'" in each row's command field, or
        // kolmera-term for the second build.
        static const std::regex command(R"re(;kolmera(-term)? (--clock [0-9.]+(?: --keys '[^']*')?);)re");
        const std::string rows = read_file(csv);
        // The example row becomes "--clock 58532.02 --keys enter,1*2", without its quotes; a
        // kolmera-term row also gets --second-build. If the data file is not written the list
        // stays empty, so callers should check its size.
        for (auto it = std::sregex_iterator(rows.begin(), rows.end(), command); it != std::sregex_iterator(); ++it)
            scenarios.push_back(std::regex_replace((*it)[2].str(), std::regex("'"), "") +
                                ((*it)[1].matched ? " --second-build" : ""));
    }
    std::remove(csv.c_str());
    return scenarios;
}

}  // namespace kolmera::test
