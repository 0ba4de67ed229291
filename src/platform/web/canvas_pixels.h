// The screen's palette indices as the pixels of a canvas ImageData: one opaque RGBA pixel
// each, its bytes in the order R, G, B, A in memory (WebAssembly is little-endian).
#pragma once

#include <array>
#include <cstdint>

#include "platform/screen/framebuffer.h"

namespace kolmera {

using CanvasPixels = std::array<std::uint32_t, Framebuffer::width * Framebuffer::height>;

// The pixels of `part`, the whole screen unless said.
void to_canvas_pixels(const Framebuffer& fb, CanvasPixels& out, const PixelBox& part = whole_screen);

}  // namespace kolmera
