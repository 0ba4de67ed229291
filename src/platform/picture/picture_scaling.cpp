#include "platform/picture/picture_scaling.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace kolmera {
namespace {

// Blends two pixels, each channel eight bits wide, `weight` / 256 of the second.
std::uint32_t blend(std::uint32_t a, std::uint32_t b, int weight) {
    if (weight == 0 || a == b) return a;
    const std::uint32_t w = static_cast<std::uint32_t>(weight), v = 256 - w;
    const std::uint32_t even = ((a & 0x00FF00FFu) * v + (b & 0x00FF00FFu) * w) >> 8 & 0x00FF00FFu;
    const std::uint32_t odd = ((a >> 8 & 0x00FF00FFu) * v + (b >> 8 & 0x00FF00FFu) * w) & 0xFF00FF00u;
    return even | odd;
}

// The screen pixels that show picture positions `from` to `to` (in picture pixels) on a
// side of `size` screen pixels: a half-open range, each partly covered pixel included.
std::pair<int, int> screen_range(int from, int to, int pixels, int size) {
    const auto at = [&](double p, double (*round)(double)) {
        return std::clamp(static_cast<int>(round(p * size / pixels)), 0, size);
    };
    return {at(from, std::floor), at(to, std::ceil)};
}

}  // namespace

std::vector<Sample> samples_for(int pixels, int whole_scale, int size) {
    const int enlarged = pixels * whole_scale;
    std::vector<Sample> samples(static_cast<std::size_t>(std::max(size, 0)));
    for (int i = 0; i < size; ++i) {
        // The screen pixel's centre in the enlarged picture, less half a pixel: the linear
        // filter weighs the two enlarged pixels around it.
        const double u = (i + 0.5) * enlarged / size - 0.5;
        const double below = std::floor(u);
        const int weight = static_cast<int>(std::lround((u - below) * 256));
        const int a = std::clamp(static_cast<int>(below), 0, enlarged - 1);
        const int b = std::clamp(static_cast<int>(below) + 1, 0, enlarged - 1);
        Sample& s = samples[static_cast<std::size_t>(i)];
        s.first = a / whole_scale;
        s.second = b / whole_scale;
        s.weight = std::min(weight, 256);
        // One picture pixel alone: nothing to blend.
        if (s.weight == 256) s.first = s.second;
        if (s.weight == 256 || s.weight == 0 || s.first == s.second) s.second = s.first, s.weight = 0;
    }
    return samples;
}

void PictureScaler::set_box(const Letterbox& box) {
    box_ = box;
    columns_ = samples_for(Framebuffer::width, box.whole_scale, box.width);
    rows_ = samples_for(Framebuffer::height, box.whole_scale, box.height);
}

ScreenRect PictureScaler::scale(const std::uint32_t* picture, const PixelBox& part,
                                PixelTarget target) const {
    constexpr int w = Framebuffer::width, h = Framebuffer::height;
    // The screen pixels whose samples can reach into `part`: those within one picture
    // pixel of it.
    const auto [x0, x1] = screen_range(part.left - 1, part.right + 2, w, box_.width);
    const auto [y0, y1] = screen_range(part.top - 1, part.bottom + 2, h, box_.height);
    for (int y = y0; y < y1; ++y) {
        const Sample& row = rows_[static_cast<std::size_t>(y)];
        const std::uint32_t* upper = picture + static_cast<std::size_t>(row.first) * w;
        const std::uint32_t* lower = picture + static_cast<std::size_t>(row.second) * w;
        std::uint32_t* out = target.pixels + static_cast<std::size_t>(box_.y + y) * target.stride + box_.x;
        for (int x = x0; x < x1; ++x) {
            const Sample& column = columns_[static_cast<std::size_t>(x)];
            const std::uint32_t top = blend(upper[column.first], upper[column.second], column.weight);
            if (row.weight == 0) {
                out[x] = top;
                continue;
            }
            out[x] = blend(top, blend(lower[column.first], lower[column.second], column.weight), row.weight);
        }
    }
    return {box_.x + x0, box_.y + y0, x1 - x0, y1 - y0};
}

}  // namespace kolmera
