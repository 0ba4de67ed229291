// Where the 640 x 480 picture goes in a window of any size: as large as fits at 4:3, centred,
// black bars around it. To keep the pixels crisp at any size, the picture is first enlarged
// by a whole number with nearest filtering to at least the final size, then brought to the
// final size by a light linear scaling: each pixel edge then blends into at most one screen
// pixel, and where the scale is whole nothing blends at all.
#pragma once

namespace kolmera {

struct Letterbox {
    int x = 0, y = 0, width = 0, height = 0;  // the picture's rectangle in the window
    int whole_scale = 1;  // the nearest-filtered enlargement before the final scaling
};

// For a window (or screen) of `width` x `height` pixels; `largest_texture` bounds the
// enlarged picture's side. A window of no size gets an empty rectangle.
Letterbox letterbox_for(int width, int height, int largest_texture);

}  // namespace kolmera
