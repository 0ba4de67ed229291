// Screenshots of the virtual X server, and the program's picture read back from them: the
// letterboxed rectangle scaled back to 640 x 480 palette colours.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/framebuffer.h"

namespace kolmera::testing {

struct Rect {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const Rect&) const = default;
};

struct Capture {
    int width = 0, height = 0;
    std::vector<std::uint32_t> rgb;  // 0xRRGGBB, row by row
    std::uint32_t at(int x, int y) const { return rgb[static_cast<std::size_t>(y) * width + x]; }
};

// The whole screen of the display in DISPLAY, as the X server holds it now.
Capture capture_screen();

// Where the picture should stand in a window: as large as fits at 4:3, centred.
Rect letterboxed(const Rect& window);

// One palette index per picture pixel, sampled at each pixel's centre; `unknown` where the
// screen shows no palette colour there.
inline constexpr std::uint8_t unknown = 255;
using Picture = std::array<std::uint8_t, Framebuffer::width * Framebuffer::height>;
Picture picture_in(const Capture& capture, const Rect& picture);

// True when every pixel of `window` outside `picture` is black.
bool bars_are_black(const Capture& capture, const Rect& window, const Rect& picture);

// The widest run of blended (non-palette) pixels along any row or column of the picture:
// 0 at a whole scale, at most 1 where the pixel edges are kept sharp.
int widest_blend(const Capture& capture, const Rect& picture);

// The palette index of a colour, or `unknown`.
std::uint8_t palette_index(std::uint32_t rgb);

}  // namespace kolmera::testing
