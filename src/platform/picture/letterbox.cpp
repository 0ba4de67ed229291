#include "platform/picture/letterbox.h"

#include <algorithm>

#include "platform/screen/framebuffer.h"

namespace kolmera {

Letterbox letterbox_for(int width, int height, int largest_texture) {
    constexpr int w = Framebuffer::width, h = Framebuffer::height;
    Letterbox box;
    if (width <= 0 || height <= 0) {
        box.width = box.height = 0;
        return box;
    }
    // The widest 4:3 rectangle that fits, in whole pixels.
    if (static_cast<long>(width) * h <= static_cast<long>(height) * w) {
        box.width = width;
        box.height = static_cast<int>((static_cast<long>(width) * h + w / 2) / w);
    } else {
        box.height = height;
        box.width = static_cast<int>((static_cast<long>(height) * w + h / 2) / h);
    }
    box.width = std::clamp(box.width, 1, width);
    box.height = std::clamp(box.height, 1, height);
    box.x = (width - box.width) / 2;
    box.y = (height - box.height) / 2;

    // The smallest whole enlargement that covers the rectangle: scaling down from it
    // blends less than scaling up from the next smaller one.
    const int across = (box.width + w - 1) / w;
    const int down = (box.height + h - 1) / h;
    const int most = std::max(1, largest_texture / w);  // the wider side bounds it
    box.whole_scale = std::clamp(std::max(across, down), 1, most);
    return box;
}

}  // namespace kolmera
