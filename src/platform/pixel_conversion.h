// Palette indices into a build's own 32-bit pixels, a region at a time: the desktop's
// window surface and the browser's canvas each give their 16 colours in their own layout.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "platform/framebuffer.h"

namespace kolmera {

// The pixel for each palette index, in the layout of the pixels it is written into.
using ColourTable = std::array<std::uint32_t, 16>;

// Each pixel of `part` (a box on the screen) as its colour: pixel (x, y) goes to
// `out[y * stride + x]`, so `out` holds a whole 640 x 480 picture, `stride` pixels a row.
void convert_region(const Framebuffer& fb, const PixelBox& part, const ColourTable& colours,
                    std::uint32_t* out, std::size_t stride);

}  // namespace kolmera
