#include "lesson/worksheet_labels.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/screen/segment_clipping.h"

namespace kolmera {

namespace {

LabelBox grown(const LabelBox& b, double by) { return {b.left - by, b.top - by, b.right + by, b.bottom + by}; }

bool boxes_meet(const LabelBox& a, const LabelBox& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

bool meets_circle(const LabelBox& b, const PageCircle& c) {
    const double dx = c.x - std::clamp(c.x, b.left, b.right), dy = c.y - std::clamp(c.y, b.top, b.bottom);
    return dx * dx + dy * dy < c.radius * c.radius;
}

bool inside_circle(const LabelBox& b, const PageCircle& c) {
    const double dx = std::max(std::abs(b.left - c.x), std::abs(b.right - c.x));
    const double dy = std::max(std::abs(b.top - c.y), std::abs(b.bottom - c.y));
    return dx * dx + dy * dy < c.radius * c.radius;
}

// A circle that holds the label's own one (a heavy partner's over the collision point)
// leaves its light inside to the label: only its ring is in the way there.
bool in_the_way(const LabelBox& b, const PageCircle& c, const PageCircle& own) {
    const bool holds_own = std::hypot(own.x - c.x, own.y - c.y) + own.radius <= c.radius;
    return meets_circle(b, c) && !(holds_own && inside_circle(b, {c.x, c.y, c.radius - 2 * label_clearance_mm}));
}

// How far the box stands from the circle's edge, outside or inside it; 0 across it.
double distance_to_edge(const LabelBox& b, const PageCircle& c) {
    const double near = std::hypot(c.x - std::clamp(c.x, b.left, b.right), c.y - std::clamp(c.y, b.top, b.bottom));
    const double far = std::hypot(std::max(std::abs(b.left - c.x), std::abs(b.right - c.x)),
                                  std::max(std::abs(b.top - c.y), std::abs(b.bottom - c.y)));
    return near >= c.radius ? near - c.radius : far <= c.radius ? c.radius - far : 0.0;
}

// Both particles' circles at the collision point are one moment at one place (their
// centres a rounding apart): neither is another circle to the other's number.
bool same_centre(const PageCircle& a, const PageCircle& b) { return std::hypot(a.x - b.x, a.y - b.y) < 0.01; }

double lead_of_own(const LabelBox& box, const PageCircle& own, const std::vector<PageCircle>& circles) {
    double other = INFINITY;
    for (const PageCircle& c : circles)
        if (!same_centre(c, own)) other = std::min(other, distance_to_edge(box, c));
    return other - distance_to_edge(box, own);
}

// Something of the segment is left when it is clipped to the box (the page's y points down).
bool meets_segment(const LabelBox& b, const PageSegment& s) {
    return clip_segment(s.x0, s.y0, s.x1, s.y1, b.left, b.right, b.top, b.bottom).has_value();
}

int crossings(const LabelBox& box, const PageCircle& own, const std::vector<PageCircle>& circles,
              const std::vector<PageSegment>& lines, const std::vector<PlacedLabel>& placed, const Box& inside) {
    const LabelBox clear = grown(box, label_clearance_mm);
    int count = 0;
    if (clear.left < inside.x || clear.top < inside.y || clear.right > inside.x + inside.width ||
        clear.bottom > inside.y + inside.height)
        count += 100;  // outside the picture it would be cut off
    for (const PageCircle& c : circles) count += in_the_way(clear, c, own);
    for (const PageSegment& s : lines) count += meets_segment(clear, s);
    for (const PlacedLabel& p : placed) count += boxes_meet(grown(box, label_gap_mm), p.box);
    // A number hidden under something is worse than one that stands nearer another circle.
    return 2 * count + (lead_of_own(box, own, circles) < label_nearness_mm);
}

}  // namespace

std::vector<PlacedLabel> place_labels(const std::vector<LabelToPlace>& labels, const std::vector<PageCircle>& circles,
                                     const std::vector<PageSegment>& lines, const Box& inside) {
    constexpr int directions = 24;
    const double gaps[] = {0.5, 1.2, 2.2, 3.5, 5.0, 7.0};
    std::vector<PlacedLabel> placed;
    for (const LabelToPlace& label : labels) {
        const double prefer = std::atan2(label.prefer_y, label.prefer_x);
        LabelBox best{};
        int fewest = -1;
        for (double gap : gaps) {
            for (int i = 0; i < directions && fewest != 0; ++i) {
                // 0, +1, -1, +2, -2, ... steps away from the preferred side.
                const int step = (i + 1) / 2 * (i % 2 ? 1 : -1);
                const double angle = prefer + step * 2 * std::numbers::pi / directions;
                const double ux = std::cos(angle), uy = std::sin(angle);
                // Far enough along the direction that the box's nearest corner keeps the gap.
                const double reach = label.beside.radius + gap + std::abs(ux) * label.width / 2 +
                                     std::abs(uy) * label.height / 2;
                const double cx = label.beside.x + ux * reach, cy = label.beside.y + uy * reach;
                const LabelBox box{cx - label.width / 2, cy - label.height / 2, cx + label.width / 2,
                                   cy + label.height / 2};
                const int count = crossings(box, label.beside, circles, lines, placed, inside);
                if (fewest < 0 || count < fewest) fewest = count, best = box;
            }
            if (fewest == 0) break;
        }
        placed.push_back({best, lead_of_own(best, label.beside, circles)});
    }
    return placed;
}

}  // namespace kolmera
