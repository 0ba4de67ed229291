// The 640 x 480 screen as palette indices (0 to 15). The program draws here; each build only
// turns these indices into its own kind of pixels.
#pragma once

#include <array>
#include <cassert>
#include <cstdint>

namespace kolmera {

struct Framebuffer {
    static constexpr int width = 640;
    static constexpr int height = 480;

    std::array<std::uint8_t, width * height> pixels{};
    // Pixels written since the program started: the work the drawing has done.
    std::uint64_t pixels_written = 0;

    std::uint8_t at(int x, int y) const { return pixels[y * width + x]; }
    void set(int x, int y, int colour) {
        assert(x >= 0 && x < width && y >= 0 && y < height);  // every caller clips first
        pixels[y * width + x] = static_cast<std::uint8_t>(colour);
        ++pixels_written;
    }
    void fill(int colour) { pixels.fill(static_cast<std::uint8_t>(colour)); }
};

}  // namespace kolmera
