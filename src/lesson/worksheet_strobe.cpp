/*
 * Turns a scenario into numbered circles on a centimetre grid, with notes on what the picture
 * cannot show. lay_out_strobe_picture fixes the scale, picks each phase's exposures and places the
 * numbers; draw_strobe_picture and strobe_notes then read that one finished layout, so the picture
 * and the notes agree on what was thinned, enlarged or badly placed. Phase 0 is the approach and
 * phase 1 the departure, and particles are indexed from 0 but printed from 1. The number of
 * exposures must be at least 2, since the time step is 1 / (n - 1).
 */
#include "lesson/worksheet_strobe.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace kolmera {

namespace {

constexpr double ring_mm = 0.3;
// Particle 2's hatching: dark lines, a fifth of a millimetre wide, 0.6 mm apart, rising at
// 60 degrees (apart from the cross's arms and the grid).
constexpr double hatch_width_mm = 0.2;
constexpr double hatch_spacing_mm = 0.6;
constexpr double hatch_angle_degrees = 60.0;
// Half the cross's width and height, so each stroke is about 7.1 mm long. The layout keeps the
// numbers off strokes of this size and the drawing makes them, so both must go on using the same
// value.
constexpr double cross_arm_mm = 2.5;

struct Point {
    float x, y;
};

// A particle's exposures of both phases, index 0 to N - 1 each, from the model's positions.
struct Track {
    // Indexed by phase, then by exposure: the last entry of phase 0 and the first of phase 1 are
    // both the moment of the collision.
    std::array<std::vector<Point>, 2> at;
    std::array<Point, 2> velocity;
};

std::array<Track, 2> tracks_of(const Scenario& s, int n) {
    std::array<Track, 2> tracks;
    tracks[0].velocity = {Point{s.vx1, s.vy1}, Point{s.ux1, s.uy1}};
    tracks[1].velocity = {Point{s.vx2, s.vy2}, Point{s.ux2, s.uy2}};
    for (int i = 0; i < n; ++i) {
        // Runs from exactly 0 to exactly 1 in each phase: with n = 7 the steps are sixths.
        const float t = static_cast<float>(i) / static_cast<float>(n - 1);
        const Centres before = approach_centres(s, t), after = departure_centres(s, t);
        tracks[0].at[0].push_back({before.x1, before.y1});
        tracks[1].at[0].push_back({before.x2, before.y2});
        tracks[0].at[1].push_back({after.x1, after.y1});
        tracks[1].at[1].push_back({after.x2, after.y2});
    }
    return tracks;
}

// Every k-th exposure from the collision, k as small as the circles allow.
StrobePhase thin(double step_mm, double diameter_mm, int n, bool approach) {
    // The stricter of the two rules decides: circles of 1.5 mm need max(2.0, 1.35) = 2.0 mm
    // between centres, circles of 10 mm need 9.0 mm.
    const double least = std::max(closest_exposures_mm, (1.0 - largest_circle_overlap) * diameter_mm);
    // With 2.0 mm needed and a step of 0.8 mm the quotient is 2.5, so every third exposure is
    // drawn. The 1e-9 stops a quotient that rounding left just above a whole number from going up
    // one more. The cap at n, also the value for a particle at rest, keeps a tiny step from
    // overflowing the int and marks the phase as not measurable.
    const int every = step_mm <= 0 ? n : static_cast<int>(std::min<double>(n, std::ceil(least / step_mm - 1e-9)));
    StrobePhase phase;
    phase.thinned = every > 1;
    phase.measurable = every <= n - 1;
    // The remainder as starting point makes the steps end on the collision, index n - 1: with n =
    // 7 and every = 4, i is 2 and 6, giving numbers 3 and 7. With every = n the loop starts at n -
    // 1, so the collision exposure is in the approach's list at any speed.
    if (approach)
        for (int i = (n - 1) % every; i <= n - 1; i += every)
            if (phase.measurable || i == n - 1) phase.numbers.push_back(i + 1);
    // Index 0 is skipped because the approach's list already holds the collision. With n = 7 and
    // every = 4 only i = 4 remains, which is number 11.
    if (!approach && phase.measurable)
        for (int i = every; i <= n - 1; i += every) phase.numbers.push_back(n + i);
    return phase;
}

Colour fill_colour(int particle) { return particle == 0 ? grey(1.0) : palette_tint(13, 0.45); }

Colour ring_colour(int particle) { return particle == 0 ? grey(0.0) : palette_tint(5, 1.0); }

// Particle 2's circles hatched, leaving out the numbers (and the clearance round them).
void hatch_particle_2(Page& page, const std::vector<PageCircle>& circles, const std::vector<StrobeNumber>& numbers) {
    // The holes come from the numbers of both particles, since a number of particle 1 may also lie
    // over a hatched circle.
    PageHatch hatch{circles, {}, hatch_spacing_mm, hatch_angle_degrees, hatch_width_mm, ring_colour(1)};
    for (const StrobeNumber& n : numbers)
        hatch.holes.push_back({n.box.left - label_clearance_mm, n.box.top - label_clearance_mm,
                               n.box.right - n.box.left + 2 * label_clearance_mm,
                               n.box.bottom - n.box.top + 2 * label_clearance_mm});
    page.items.push_back(hatch);
}

// "1.05 mm"; a size that rounds to nothing (a far faster partner sets the scale) as under 0.01 mm.
std::string millimetres(double value) {
    // From 0.005 on, two decimals give at least 0.01, so "0.00 mm" is not printed.
    if (value < 0.005) return "minder dan 0.01 mm";
    char digits[32];
    const auto end = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, 2).ptr;
    return std::string(digits, end) + " mm";
}

// "1 t/m 7, 9, 11 en 13": a run of three or more numbers as its ends.
std::string listed(const std::vector<int>& numbers) {
    // Expects the numbers in ascending order; an empty list gives an empty text.
    std::vector<std::string> items;
    for (std::size_t i = 0; i < numbers.size();) {
        std::size_t last = i;
        while (last + 1 < numbers.size() && numbers[last + 1] == numbers[last] + 1) ++last;
        // A pair is not joined: 5 and 6 go in one at a time and read "5 en 6".
        if (last >= i + 2) {
            items.push_back(std::to_string(numbers[i]) + " t/m " + std::to_string(numbers[last]));
            i = last + 1;
        } else {
            items.push_back(std::to_string(numbers[i++]));
        }
    }
    std::string text;
    for (std::size_t i = 0; i < items.size(); ++i) text += (i == 0 ? "" : i + 1 == items.size() ? " en " : ", ") + items[i];
    return text;
}

}  // namespace

StrobeLayout lay_out_strobe_picture(const Scenario& s, int n, const Box& box) {
    const std::array<Track, 2> tracks = tracks_of(s, n);
    const std::array<float, 2> radius = {s.r, radius_of_particle_2(s)};

    // Starting from zero keeps the collision point inside the bounds. They use the radii to scale,
    // as the enlarged ones depend on the scale still to be found; enlarging adds less than 0.75 mm
    // a side, which the margin takes up.
    double xmin = 0, xmax = 0, ymin = 0, ymax = 0;
    for (int p = 0; p < 2; ++p)
        for (const auto& phase : tracks[p].at)
            for (const Point& e : phase) {
                xmin = std::min(xmin, double{e.x} - radius[p]), xmax = std::max(xmax, double{e.x} + radius[p]);
                ymin = std::min(ymin, double{e.y} - radius[p]), ymax = std::max(ymax, double{e.y} + radius[p]);
            }
    // Room for the numbers round the edge and for moving the origin onto a grid crossing.
    const double margin = 9.0;
    StrobeLayout layout;
    layout.box = box;
    layout.units_per_cm =
        units_per_centimetre(xmax - xmin, ymax - ymin, box.width - 2 * margin, box.height - 2 * margin);
    layout.world = place_world(box, xmin, xmax, ymin, ymax, layout.units_per_cm);
    const WorldOnPage& world = layout.world;

    std::vector<PageCircle> obstacles;
    std::vector<PageSegment> lines;
    const double ox = world.x(0), oy = world.y(0);
    lines.push_back({ox - cross_arm_mm, oy - cross_arm_mm, ox + cross_arm_mm, oy + cross_arm_mm});
    lines.push_back({ox - cross_arm_mm, oy + cross_arm_mm, ox + cross_arm_mm, oy - cross_arm_mm});
    for (int p = 0; p < 2; ++p) {
        layout.scale_radius_mm[p] = radius[p] * world.mm_per_unit;
        layout.radius_mm[p] = std::max(layout.scale_radius_mm[p], smallest_circle_mm / 2);
        for (int phase = 0; phase < 2; ++phase) {
            const Point v = tracks[p].velocity[phase];
            // A phase lasts one unit of time at constant velocity, so the distance between
            // neighbouring exposures is the speed divided by n - 1.
            const double step_mm = std::hypot(double{v.x}, double{v.y}) / (n - 1) * world.mm_per_unit;
            layout.phases[p][phase] = thin(step_mm, 2 * layout.radius_mm[p], n, phase == 0);
            const auto& at = tracks[p].at[phase];
            // The path runs between the phase's outer exposures even when thinning leaves some of
            // them undrawn.
            lines.push_back({world.x(at.front().x), world.y(at.front().y), world.x(at.back().x), world.y(at.back().y)});
            for (int number : layout.phases[p][phase].numbers) {
                // Undoes the numbering in thin: with n = 7, number 4 is index 3 of the approach
                // and number 11 is index 4 of the departure.
                const Point e = at[static_cast<std::size_t>(phase == 0 ? number - 1 : number - n)];
                layout.circles[p].push_back({world.x(e.x), world.y(e.y), layout.radius_mm[p]});
                // The obstacle reaches half a ring's width further than the circle, to the outer
                // edge of its outline.
                obstacles.push_back({world.x(e.x), world.y(e.y), layout.radius_mm[p] + ring_mm / 2});
            }
        }
    }

    // Particle 1's numbers on one side of its path, particle 2's on the other; the collision
    // exposure's first, where the circles and the cross leave least room.
    const FontReach reach = font_reach(strobe_number_size_mm);
    // These three lists run in parallel: entry i of each belongs to the same number, so they must
    // be filled together.
    std::vector<LabelToPlace> labels;
    std::vector<std::string> texts;
    std::vector<int> particles;
    for (bool collision : {true, false})
        for (int p = 0; p < 2; ++p)
            for (int phase = 0; phase < 2; ++phase) {
                const Point v = tracks[p].velocity[phase];
                const double speed = std::hypot(double{v.x}, double{v.y});
                // A particle at rest has no direction; (1, 0) stands in and avoids a division by
                // zero.
                const double dx = speed > 0 ? v.x / speed : 1.0, dy = speed > 0 ? v.y / speed : 0.0;
                const double side = p == 0 ? 1.0 : -1.0;
                const auto& numbers = layout.phases[p][phase].numbers;
                for (std::size_t i = 0; i < numbers.size(); ++i) {
                    if ((numbers[i] == n) != collision) continue;
                    // circles[p] holds the approach's circles first and the departure's after
                    // them, so a departure index is shifted by the length of the approach's list.
                    const PageCircle& c = layout.circles[p][(phase == 1 ? layout.phases[p][0].numbers.size() : 0) + i];
                    const std::string text = std::to_string(numbers[i]);
                    texts.push_back(text);
                    particles.push_back(p);
                    // The last two values point across the path, with page y growing downwards:
                    // for particle 1 moving to the right they are (0, -1), above the path, and for
                    // particle 2 moving the same way (0, 1), below it.
                    labels.push_back({{c.x, c.y, c.radius + ring_mm / 2}, text_width(strobe_number_size_mm, text),
                                      reach.ascent + reach.descent, -side * dy, -side * dx});
                }
            }
    // The results are matched to texts and particles by index. The collision's numbers therefore
    // come first in layout.numbers, which is not in time order.
    const std::vector<PlacedLabel> placed = place_labels(labels, obstacles, lines, box);
    for (std::size_t i = 0; i < placed.size(); ++i)
        layout.numbers.push_back(
            {texts[i], placed[i].box, placed[i].box.top + reach.ascent, particles[i], placed[i].own_lead});
    return layout;
}

void draw_strobe_picture(Page& page, const StrobeLayout& layout) {
    const Box& box = layout.box;
    draw_centimetre_grid(page, box, layout.world);
    // Holds until the PageUnclip at the end; without that, whatever is drawn on the page later
    // would be clipped to this box too.
    page.items.push_back(PageClip{box});
    for (int p = 0; p < 2; ++p) page.items.push_back(PageFill{{}, layout.circles[p], fill_colour(p)});
    // After both fills, which would otherwise cover the hatching, and before the rings, so that
    // the outlines stay whole on top of it.
    hatch_particle_2(page, layout.circles[1], layout.numbers);
    for (int p = 0; p < 2; ++p)
        for (const PageCircle& c : layout.circles[p]) page.items.push_back(PageRing{c, ring_mm, ring_colour(p)});
    set_grey(page, 0.0);
    const double x = layout.world.x(0), y = layout.world.y(0);
    stroke_line(page, x - cross_arm_mm, y - cross_arm_mm, x + cross_arm_mm, y + cross_arm_mm, 0.2);
    stroke_line(page, x - cross_arm_mm, y + cross_arm_mm, x + cross_arm_mm, y - cross_arm_mm, 0.2);
    for (const StrobeNumber& number : layout.numbers)
        show_text(page, number.box.left, number.baseline, strobe_number_size_mm, number.text);
    page.items.push_back(PageUnclip{});
}

std::vector<std::string> strobe_notes(const StrobeLayout& layout) {
    std::vector<std::string> notes;
    for (int p = 0; p < 2; ++p) {
        const auto& phases = layout.phases[p];
        // A phase that is not measurable has k = n, which is more than 1, so it counts as thinned
        // and gets past this test.
        if (!phases[0].thinned && !phases[1].thinned) continue;
        // Approach before departure keeps the list ascending, so a run may cross the collision: 1,
        // 4, 7 followed by 8 to 13 reads "1, 4 en 7 t/m 13". The collision exposure is always
        // among them, so the list is not empty.
        std::vector<int> drawn = phases[0].numbers;
        drawn.insert(drawn.end(), phases[1].numbers.begin(), phases[1].numbers.end());
        std::string note = "Deeltje " + std::to_string(p + 1) + ": alleen opname " + listed(drawn) +
                           (drawn.size() == 1 ? " is" : " zijn") + " getekend";
        const bool before = !phases[0].measurable, after = !phases[1].measurable;
        if (before || after)
            note += std::string("; ") + (before && after ? "vóór en na de botsing " : before ? "vóór de botsing " : "na de botsing ") +
                    "liggen de opnamen op elkaar (snelheid: zie Gegeven).";
        else
            note += " (de andere vallen over de getekende cirkels).";
        notes.push_back(note);
    }
    // "Beide deeltjes zijn 1.50 mm breed getekend; op schaal 1.03 mm (deeltje 1) en 1.37 mm (deeltje 2)."
    const bool larger[2] = {layout.radius_mm[0] > layout.scale_radius_mm[0],
                            layout.radius_mm[1] > layout.scale_radius_mm[1]};
    const std::string drawn = " " + millimetres(smallest_circle_mm) + " breed getekend; op schaal ";
    if (larger[0] && larger[1])
        notes.push_back("Beide deeltjes zijn" + drawn + millimetres(2 * layout.scale_radius_mm[0]) + " (deeltje 1) en " +
                        millimetres(2 * layout.scale_radius_mm[1]) + " (deeltje 2).");
    for (int p = 0; p < 2; ++p)
        if (larger[p] && !larger[1 - p])
            notes.push_back("Deeltje " + std::to_string(p + 1) + " is" + drawn + millimetres(2 * layout.scale_radius_mm[p]) +
                            ".");

    // "Nummer 5 en 6 (deeltje 1) en 7 (deeltje 2) staan dichter bij een andere cirkel dan bij hun eigen."
    std::string misplaced;
    // Counts over both particles: it chooses between "Nummer" and " en " before a group, and
    // between singular and plural at the end.
    std::size_t count = 0;
    for (int p = 0; p < 2; ++p) {
        std::vector<int> numbers;
        for (const StrobeNumber& number : layout.numbers)
            if (number.particle == p && number.own_lead < 0) numbers.push_back(std::stoi(number.text));
        if (numbers.empty()) continue;
        // Needed because listed finds runs only in ascending numbers, while the layout puts the
        // collision's first.
        std::sort(numbers.begin(), numbers.end());
        misplaced += (count == 0 ? "Nummer " : " en ") + listed(numbers) + " (deeltje " + std::to_string(p + 1) + ")";
        count += numbers.size();
    }
    if (count > 0)
        notes.push_back(misplaced + (count == 1 ? " staat dichter bij een andere cirkel dan bij zijn eigen."
                                                : " staan dichter bij een andere cirkel dan bij hun eigen."));
    return notes;
}

void draw_strobe_legend(Page& page, double x, double y) {
    const double radius = 1.6;
    for (int particle = 0; particle < 2; ++particle) {
        // y is the text's baseline; the circle's centre lies 1 mm above it, to stand level with
        // the letters.
        const PageCircle circle{x + radius, y - 1.0, radius};
        page.items.push_back(PageDisc{circle, fill_colour(particle), ring_colour(particle), ring_mm});
        if (particle == 1) hatch_particle_2(page, {circle}, {});
        set_grey(page, 0.0);
        x += 2 * radius + 1.5;
        // x is the running position on the line: the width of the text just shown, plus a gap of 5
        // mm, gives the start of the next entry.
        x += show_text(page, x, y, 3.0, particle == 0 ? "deeltje 1 (open cirkel)" : "deeltje 2 (magenta, gearceerd)") + 5.0;
    }
}

}  // namespace kolmera
