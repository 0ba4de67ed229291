// Liang and Barsky's clipping of a segment to an axis-aligned box: of the points
// (x0, y0) + t (x1 - x0, y1 - y0), 0 <= t <= 1, those inside the box, left <= x <= right and
// low <= y <= high, are the ones with `enter` <= t <= `leave`. Nothing when the segment
// misses the box; a segment along an edge is inside.
#pragma once

#include <algorithm>
#include <optional>

namespace kolmera {

struct SegmentPart {
    double enter, leave;
};

inline std::optional<SegmentPart> clip_segment(double x0, double y0, double x1, double y1, double left,
                                               double right, double low, double high) {
    const double dx = x1 - x0, dy = y1 - y0;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x0 - left, right - x0, y0 - low, high - y0};
    SegmentPart part{0.0, 1.0};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0.0) {
            if (q[i] < 0.0) return std::nullopt;  // parallel to this edge, outside it
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0.0) part.enter = std::max(part.enter, t);
        else part.leave = std::min(part.leave, t);
        if (part.enter > part.leave) return std::nullopt;
    }
    return part;
}

}  // namespace kolmera
