// Palette indices into a build's own 32-bit pixels, a region at a time: the desktop's
// window surface and the browser's canvas each give their 16 colours in their own layout,
// made here from where that layout keeps red, green and blue.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "platform/screen/framebuffer.h"

namespace kolmera {

// The pixel for each palette index, in the layout of the pixels it is written into.
using ColourTable = std::array<std::uint32_t, 16>;

// The bits of a 32-bit pixel that hold each channel; no alpha bits where it has none.
struct ChannelMasks {
    std::uint32_t red, green, blue, alpha = 0;
    bool operator==(const ChannelMasks&) const = default;
};

// The palette in the layout of `masks`: a channel narrower than eight bits keeps the top
// bits of the palette's, a wider one gets them shifted up, and alpha is opaque.
ColourTable colour_table_for(const ChannelMasks& masks);

// Each pixel of `part` (a box on the screen) as its colour: pixel (x, y) goes to
// `out[y * stride + x]`, so `out` holds a whole 640 x 480 picture, `stride` pixels a row.
void convert_region(const Framebuffer& fb, const PixelBox& part, const ColourTable& colours,
                    std::uint32_t* out, std::size_t stride);

}  // namespace kolmera
