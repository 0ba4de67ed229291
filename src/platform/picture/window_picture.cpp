/*
 * Keeps a window's memory in step with the palette picture in two stages: changed boxes become
 * 32-bit colours in `picture_`, which is then scaled into the window. A new layout, a new size or
 * a pending redraw takes the full path, which also sets the scaler box that later partial draws
 * rely on. The returned span points into `drawn_`, so the next draw overwrites it.
 */
#include "platform/picture/window_picture.h"

#include <algorithm>

namespace kolmera {

std::span<const ScreenRect> WindowPicture::draw(const Framebuffer& fb, const ChangedRegions& changes,
                                                const WindowPixels& window) {
    const PixelTarget target{window.pixels, window.stride};
    if (window.masks != masks_) {  // none before the first draw
        colours_ = colour_table_for(window.masks);
        masks_ = window.masks;
        // Every pixel held in `picture_` still has the old layout's colours, so partial updates
        // would mix the two.
        whole_ = true;
    }
    if (whole_ || window.width != width_ || window.height != height_) {
        // Black bars and the whole picture.
        const Letterbox box = letterbox_for(window.width, window.height, largest_picture);
        scaler_.set_box(box);
        width_ = window.width, height_ = window.height;
        for (int y = 0; y < window.height; ++y) {
            std::uint32_t* row = window.pixels + static_cast<std::ptrdiff_t>(y) * window.stride;
            std::fill(row, row + window.width, colours_[0]);
        }
        convert_region(fb, whole_screen, colours_, picture_.data(), Framebuffer::width);
        if (box.width > 0) scaler_.scale(picture_.data(), whole_screen, target);
        whole_ = false;
        drawn_[0] = ScreenRect{0, 0, window.width, window.height};
        return {drawn_, 1};
    }
    // Every change in colour first: the scaling of one part reads its neighbours.
    changes.for_each_box([&](const PixelBox& part) {
        convert_region(fb, part, colours_, picture_.data(), Framebuffer::width);
    });
    // Each box starts at a different band, so the count cannot pass the 60 slots of `drawn_`.
    std::size_t count = 0;
    changes.for_each_box([&](const PixelBox& part) { drawn_[count++] = scaler_.scale(picture_.data(), part, target); });
    return {drawn_, count};
}

}  // namespace kolmera
