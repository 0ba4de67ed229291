/*
 * Maps the palette into a pixel layout given by channel masks, then looks each framebuffer pixel
 * of a region up in that table.
 */
#include "platform/picture/pixel_conversion.h"

#include <bit>

#include "platform/screen/palette.h"

namespace kolmera {
namespace {

// An eight-bit channel value placed in the bits of `mask`.
std::uint32_t in_mask(std::uint32_t value, std::uint32_t mask) {
    // For an absent channel countr_zero would give 32, and shifting a 32-bit value by that is
    // undefined.
    if (mask == 0) return 0;
    const int shift = std::countr_zero(mask);
    const int width = std::popcount(mask);
    // For the mask 0xF800, 0xFF becomes 0xFF >> 3 = 31, then 31 << 11 = 0xF800.
    const std::uint32_t scaled = width >= 8 ? value << (width - 8) : value >> (8 - width);
    return scaled << shift & mask;
}

}  // namespace

ColourTable colour_table_for(const ChannelMasks& masks) {
    ColourTable table{};
    for (std::size_t i = 0; i < table.size(); ++i) {
        const std::uint32_t rgb = palette[i];
        table[i] = in_mask(rgb >> 16 & 0xFF, masks.red) | in_mask(rgb >> 8 & 0xFF, masks.green) |
                   in_mask(rgb & 0xFF, masks.blue) | masks.alpha;
    }
    return table;
}

void convert_region(const Framebuffer& fb, const PixelBox& part, const ColourTable& colours,
                    std::uint32_t* out, std::size_t stride) {
    if (part.empty()) return;
    for (int y = part.top; y <= part.bottom; ++y) {
        const std::uint8_t* from = &fb.pixels[static_cast<std::size_t>(y) * Framebuffer::width];
        std::uint32_t* to = out + static_cast<std::size_t>(y) * stride;
        // Both bounds are inclusive; the & 15 keeps the index inside the table's 16 entries.
        for (int x = part.left; x <= part.right; ++x) to[x] = colours[from[x] & 15];
    }
}

}  // namespace kolmera
