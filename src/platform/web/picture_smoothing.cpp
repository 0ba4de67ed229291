#include "platform/web/picture_smoothing.h"

#include <emscripten/emscripten.h>

// The canvas's CSS size times the device-pixel ratio: a change of either is followed (the
// ratio changes alone when the window moves to another screen).
EM_JS(void, picture_smoothing_set_up, (), {
    const screen = document.getElementById("screen");
    const follow = () => {
        const devicePixels = Math.round(screen.getBoundingClientRect().width * devicePixelRatio);
        screen.classList.toggle("smoothed", devicePixels > 0 && devicePixels < screen.width);
    };
    const followRatio = () => {
        matchMedia(`(resolution: ${devicePixelRatio}dppx)`).addEventListener("change", () => {
            follow();
            followRatio();
        }, {once: true});
    };
    new ResizeObserver(follow).observe(screen);
    followRatio();
    follow();
});

namespace kolmera {

void set_up_picture_smoothing() { picture_smoothing_set_up(); }

}  // namespace kolmera
