#include "platform/web/canvas_pixels.h"

#include "platform/palette.h"
#include "platform/pixel_conversion.h"

namespace kolmera {

namespace {

constexpr ColourTable rgba_palette = [] {
    ColourTable rgba{};
    for (std::size_t i = 0; i < rgba.size(); ++i) {
        const std::uint32_t rgb = palette[i];
        rgba[i] = 0xFF000000u | (rgb & 0xFF) << 16 | (rgb & 0xFF00) | (rgb >> 16 & 0xFF);
    }
    return rgba;
}();

}  // namespace

void to_canvas_pixels(const Framebuffer& fb, CanvasPixels& out, const PixelBox& part) {
    convert_region(fb, part, rgba_palette, out.data(), Framebuffer::width);
}

}  // namespace kolmera
