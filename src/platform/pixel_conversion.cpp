/*
 * Turns a box of palette indices into 32-bit pixels, leaving the output outside that box
 * untouched.
 */
#include "platform/pixel_conversion.h"

namespace kolmera {

void convert_region(const Framebuffer& fb, const PixelBox& part, const ColourTable& colours,
                    std::uint32_t* out, std::size_t stride) {
    if (part.empty()) return;
    for (int y = part.top; y <= part.bottom; ++y) {
        const std::uint8_t* from = &fb.pixels[static_cast<std::size_t>(y) * Framebuffer::width];
        std::uint32_t* to = out + static_cast<std::size_t>(y) * stride;
        // The mask keeps the lookup inside the 16 entries: a byte of 18 reads entry 2.
        for (int x = part.left; x <= part.right; ++x) to[x] = colours[from[x] & 15];
    }
}

}  // namespace kolmera
