// The picture as a window shows it: the 640 x 480 palette picture letterboxed at the window's
// size (platform/picture/letterbox.h), scaled (platform/picture/picture_scaling.h), in the
// colours of the window's pixel layout (platform/picture/pixel_conversion.h), as ready 32-bit
// pixels. A pixel build's `show` draws with it into its window's memory and sends the
// rectangles it returns to the screen.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/picture/letterbox.h"
#include "platform/picture/picture_scaling.h"
#include "platform/picture/pixel_conversion.h"
#include "platform/screen/framebuffer.h"

namespace kolmera {

// A window's pixel memory: `width` x `height` pixels, `stride` pixels a row, each channel
// where `masks` says.
struct WindowPixels {
    std::uint32_t* pixels;
    int stride;
    int width, height;
    ChannelMasks masks;
};

class WindowPicture {
public:
    // A side of the enlarged picture; nothing but memory bounds it.
    static constexpr int largest_picture = 16384;

    // Draws into `window` what changed in `fb` (`changes`), or all of it with black bars
    // around it when the window's size or layout changed or `redraw()` asked for it.
    // Returns the window's rectangles that were drawn, none when nothing changed.
    std::span<const ScreenRect> draw(const Framebuffer& fb, const ChangedRegions& changes,
                                     const WindowPixels& window);
    // The window's pixels were lost (exposed, shown again): all of it at the next draw.
    void redraw() { whole_ = true; }

private:
    std::vector<std::uint32_t> picture_ = std::vector<std::uint32_t>(Framebuffer::width * Framebuffer::height);
    ColourTable colours_{};
    ChannelMasks masks_{0, 0, 0};  // no layout: the colours are made at the first draw
    PictureScaler scaler_;
    int width_ = 0, height_ = 0;
    bool whole_ = true;
    ScreenRect drawn_[ChangedRegions::bands];
};

}  // namespace kolmera
