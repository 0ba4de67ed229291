// Screenshots of the virtual X server, and the program's picture read back from them: the
// letterboxed rectangle scaled back to 640 x 480 palette colours.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/screen/framebuffer.h"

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
// Only part of it, which is quicker.
Capture capture_area(const Rect& area);

// Where the picture should stand in a window: as large as fits at 4:3, centred.
Rect letterboxed(const Rect& window);

// One palette index per picture pixel, sampled at each pixel's centre; `unknown` where the
// screen shows no palette colour there. At a whole scale every pixel reads back; between
// scales 1 and 2 some pixels show only where they blend with a neighbour and read `unknown`.
inline constexpr std::uint8_t unknown = 255;
using Picture = std::array<std::uint8_t, Framebuffer::width * Framebuffer::height>;
Picture picture_in(const Capture& capture, const Rect& picture);

// True when every pixel of `window` outside `picture` is black.
bool bars_are_black(const Capture& capture, const Rect& window, const Rect& picture);

// Screen pixels of the picture that show no palette colour: blended ones.
long blended_pixels(const Capture& capture, const Rect& picture);

// Blended (non-palette) pixels that lie deeper in an edge than one pixel: none where every
// pixel edge blends into a single screen pixel, many where the picture is blurred.
long smeared_pixels(const Capture& capture, const Rect& picture);

// The palette index of a colour, or `unknown`.
std::uint8_t palette_index(std::uint32_t rgb);

}  // namespace kolmera::testing
