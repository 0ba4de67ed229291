#include "screen_capture.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>

#include "platform/palette.h"

namespace kolmera::testing {

Capture capture_screen() {
    Capture capture;
    Display* display = XOpenDisplay(nullptr);
    if (!display) return capture;
    const Window root = DefaultRootWindow(display);
    XWindowAttributes attributes;
    XGetWindowAttributes(display, root, &attributes);
    XImage* image = XGetImage(display, root, 0, 0, static_cast<unsigned>(attributes.width),
                              static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
    if (image) {
        capture.width = image->width;
        capture.height = image->height;
        capture.rgb.resize(static_cast<std::size_t>(capture.width) * capture.height);
        for (int y = 0; y < capture.height; ++y)
            for (int x = 0; x < capture.width; ++x)
                capture.rgb[static_cast<std::size_t>(y) * capture.width + x] =
                    static_cast<std::uint32_t>(XGetPixel(image, x, y)) & 0xFFFFFFu;
        XDestroyImage(image);
    }
    XCloseDisplay(display);
    return capture;
}

Rect letterboxed(const Rect& window) {
    constexpr int w = Framebuffer::width, h = Framebuffer::height;
    Rect r;
    if (window.width * h <= window.height * w) {
        r.width = window.width;
        r.height = (window.width * h + w / 2) / w;
    } else {
        r.height = window.height;
        r.width = (window.height * w + h / 2) / h;
    }
    r.x = window.x + (window.width - r.width) / 2;
    r.y = window.y + (window.height - r.height) / 2;
    return r;
}

std::uint8_t palette_index(std::uint32_t rgb) {
    for (std::size_t i = 0; i < palette.size(); ++i)
        if (palette[i] == rgb) return static_cast<std::uint8_t>(i);
    return unknown;
}

Picture picture_in(const Capture& capture, const Rect& picture) {
    Picture result;
    result.fill(unknown);
    for (int y = 0; y < Framebuffer::height; ++y) {
        const int sy = picture.y + static_cast<int>((y + 0.5) * picture.height / Framebuffer::height);
        for (int x = 0; x < Framebuffer::width; ++x) {
            const int sx = picture.x + static_cast<int>((x + 0.5) * picture.width / Framebuffer::width);
            if (sx >= 0 && sy >= 0 && sx < capture.width && sy < capture.height)
                result[static_cast<std::size_t>(y) * Framebuffer::width + x] = palette_index(capture.at(sx, sy));
        }
    }
    return result;
}

bool bars_are_black(const Capture& capture, const Rect& window, const Rect& picture) {
    for (int y = std::max(0, window.y); y < std::min(capture.height, window.y + window.height); ++y)
        for (int x = std::max(0, window.x); x < std::min(capture.width, window.x + window.width); ++x) {
            const bool inside = x >= picture.x && x < picture.x + picture.width && y >= picture.y &&
                                y < picture.y + picture.height;
            if (!inside && capture.at(x, y) != 0) return false;
        }
    return true;
}

int widest_blend(const Capture& capture, const Rect& picture) {
    int widest = 0;
    auto walk = [&](int count, int length, auto pixel) {
        for (int i = 0; i < count; ++i) {
            int run = 0;
            for (int j = 0; j < length; ++j) {
                run = palette_index(pixel(i, j)) == unknown ? run + 1 : 0;
                widest = std::max(widest, run);
            }
        }
    };
    walk(picture.height, picture.width, [&](int i, int j) { return capture.at(picture.x + j, picture.y + i); });
    walk(picture.width, picture.height, [&](int i, int j) { return capture.at(picture.x + i, picture.y + j); });
    return widest;
}

}  // namespace kolmera::testing
