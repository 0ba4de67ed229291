#include "platform/web/canvas_pixels.h"

#include "platform/picture/pixel_conversion.h"

namespace kolmera {

namespace {

// R, G, B and A bytes in that order in memory, on a little-endian machine.
const ColourTable rgba_palette = colour_table_for({0x000000FFu, 0x0000FF00u, 0x00FF0000u, 0xFF000000u});

}  // namespace

void to_canvas_pixels(const Framebuffer& fb, CanvasPixels& out, const PixelBox& part) {
    convert_region(fb, part, rgba_palette, out.data(), Framebuffer::width);
}

}  // namespace kolmera
