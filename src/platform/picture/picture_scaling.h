// The 640 x 480 picture in colour, scaled into its letterboxed rectangle of the window one
// region at a time. The pixels are those of a whole-number enlargement with nearest pixels
// followed by a linear scaling to the final size (platform/picture/letterbox.h): each screen
// pixel blends at most the two picture pixels either side of it in each direction, so most
// show a picture pixel's own colour and each edge blends into one screen pixel.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/screen/framebuffer.h"
#include "platform/picture/letterbox.h"

namespace kolmera {

// Where a screen pixel takes its colour from along one direction: picture pixels `first`
// and `second` (the same where it does not blend), `second` weighing `weight` / 256.
struct Sample {
    int first, second, weight;
};

// The samples of the `size` screen pixels that show `pixels` picture pixels enlarged by
// `whole_scale` and then linearly scaled to `size`, as a texture sampler does it.
std::vector<Sample> samples_for(int pixels, int whole_scale, int size);

// A 32-bit pixel destination: `pixels` at the window's (0, 0), `stride` pixels a row.
struct PixelTarget {
    std::uint32_t* pixels;
    int stride;
};

// A screen rectangle, in window pixels.
struct ScreenRect {
    int x = 0, y = 0, width = 0, height = 0;
};

class PictureScaler {
public:
    // For the picture in `box` of the window.
    void set_box(const Letterbox& box);

    // Scales the picture's pixels around `part` (a box of the 640 x 480 picture; the screen
    // pixels that blend with it too) from `picture` (640 x 480 pixels, in the target's
    // layout with eight bits a channel) into `target`. Returns the screen rectangle written.
    ScreenRect scale(const std::uint32_t* picture, const PixelBox& part, PixelTarget target) const;

private:
    Letterbox box_;
    std::vector<Sample> columns_, rows_;
};

}  // namespace kolmera
