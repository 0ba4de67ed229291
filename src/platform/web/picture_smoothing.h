// How the browser scales the canvas's 640 x 480 pixels to the size it is shown at: crisp
// (nearest neighbour) while every picture pixel gets at least one device pixel, smoothed
// below that, where nearest neighbour would drop whole rows and columns of the text. The
// canvas's pixels stay the program's picture; only its CSS `image-rendering` changes.
#pragma once

namespace kolmera {

// Once, when the page is set up: follows the canvas's size in device pixels from then on.
void set_up_picture_smoothing();

}  // namespace kolmera
