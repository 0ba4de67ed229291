#include "platform/web/canvas_pixels.h"

#include "platform/palette.h"

namespace kolmera {

namespace {

constexpr std::array<std::uint32_t, 16> rgba_palette = [] {
    std::array<std::uint32_t, 16> rgba{};
    for (std::size_t i = 0; i < rgba.size(); ++i) {
        const std::uint32_t rgb = palette[i];
        rgba[i] = 0xFF000000u | (rgb & 0xFF) << 16 | (rgb & 0xFF00) | (rgb >> 16 & 0xFF);
    }
    return rgba;
}();

}  // namespace

void to_canvas_pixels(const Framebuffer& fb, CanvasPixels& out) {
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = rgba_palette[fb.pixels[i] & 15];
}

}  // namespace kolmera
