/*
 * Copies pixels out of the X server named by DISPLAY and reads the program's picture back from
 * them as palette indices. The checks work on a finished Capture alone and do not ask the server
 * again, so what they compare is one moment of the screen. Sampling, blending and smearing share
 * palette_index, which separates pure colours from blended ones. Rectangles given to the checks
 * count from the capture's own corner, which is the screen's corner only for a capture that starts
 * at 0, 0.
 */
#include "screen_capture.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>

#include "platform/screen/palette.h"

namespace kolmera::testing {

Capture capture_area(const Rect& area) {
    // Stays 0 x 0 without pixels when no display opens or the server hands back no image.
    Capture capture;
    Display* display = XOpenDisplay(nullptr);
    if (!display) return capture;
    const Window root = DefaultRootWindow(display);
    Rect r = area;
    // A rectangle without a positive width and height stands for the whole root window, position
    // included; capture_screen relies on this.
    if (r.width <= 0 || r.height <= 0) {
        XWindowAttributes attributes;
        XGetWindowAttributes(display, root, &attributes);
        r = Rect{0, 0, attributes.width, attributes.height};
    }
    // The rectangle must lie wholly on the screen: X answers one that reaches past it with an
    // error, not a smaller image.
    XImage* image = XGetImage(display, root, r.x, r.y, static_cast<unsigned>(r.width),
                              static_cast<unsigned>(r.height), AllPlanes, ZPixmap);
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

Capture capture_screen() { return capture_area(Rect{}); }

Rect letterboxed(const Rect& window) {
    // Worked out by hand for the window sizes the tests use: the largest 4:3 rectangle in
    // whole pixels, centred, any odd pixel of the bars going right and below.
    struct Known {
        int width, height;
        Rect picture;
    };
    // For 800 x 500 the full height allows 500 * 4 / 3 = 666.7, so 667 columns; of the 133 left
    // over, 66 go left and 67 right.
    static constexpr Known known[] = {
        {640, 480, {0, 0, 640, 480}},        {800, 500, {66, 0, 667, 500}},
        {1280, 960, {0, 0, 1280, 960}},      {1280, 1024, {0, 32, 1280, 960}},
        {1600, 900, {200, 0, 1200, 900}},    {1600, 960, {160, 0, 1280, 960}},
        {1920, 1080, {240, 0, 1440, 1080}},  {1920, 1200, {160, 0, 1600, 1200}},
        {1400, 1000, {33, 0, 1333, 1000}},
    };
    for (const Known& k : known) {
        if (k.width != window.width || k.height != window.height) continue;
        Rect r = k.picture;
        r.x += window.x;
        r.y += window.y;
        return r;
    }
    return Rect{};  // a size no test has worked out: an empty picture, which no check passes
}

std::uint8_t palette_index(std::uint32_t rgb) {
    for (std::size_t i = 0; i < palette.size(); ++i)
        if (palette[i] == rgb) return static_cast<std::uint8_t>(i);
    return unknown;
}

Picture picture_in(const Capture& capture, const Rect& picture) {
    Picture result;
    result.fill(unknown);
    // The screen pixel whose centre lies nearest the centre of each picture pixel.
    auto nearest = [](int i, int size, int extent) {
        // Twice as wide, picture pixel 0 samples column 1 and pixel 639 column 1279, so the result
        // stays below `extent`.
        return static_cast<int>((i + 0.5) * extent / size);
    };
    for (int y = 0; y < Framebuffer::height; ++y) {
        const int sy = picture.y + nearest(y, Framebuffer::height, picture.height);
        for (int x = 0; x < Framebuffer::width; ++x) {
            const int sx = picture.x + nearest(x, Framebuffer::width, picture.width);
            // Samples outside the capture keep `unknown`, so a failed capture gives a picture
            // without any colour.
            if (sx >= 0 && sy >= 0 && sx < capture.width && sy < capture.height)
                result[static_cast<std::size_t>(y) * Framebuffer::width + x] = palette_index(capture.at(sx, sy));
        }
    }
    return result;
}

bool bars_are_black(const Capture& capture, const Rect& window, const Rect& picture) {
    // Clipped to the capture, unlike the two counts below, whose picture must lie wholly inside it
    // because Capture::at checks no bounds.
    for (int y = std::max(0, window.y); y < std::min(capture.height, window.y + window.height); ++y)
        for (int x = std::max(0, window.x); x < std::min(capture.width, window.x + window.width); ++x) {
            const bool inside = x >= picture.x && x < picture.x + picture.width && y >= picture.y &&
                                y < picture.y + picture.height;
            if (!inside && capture.at(x, y) != 0) return false;
        }
    return true;
}

long blended_pixels(const Capture& capture, const Rect& picture) {
    long blended = 0;
    for (int y = picture.y; y < picture.y + picture.height; ++y)
        for (int x = picture.x; x < picture.x + picture.width; ++x) blended += palette_index(capture.at(x, y)) == unknown;
    return blended;
}

long smeared_pixels(const Capture& capture, const Rect& picture) {
    // Takes picture coordinates; beyond the picture's border counts as pure, so blending along the
    // border is not taken for blur.
    auto pure = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= picture.width || y >= picture.height) return true;
        return palette_index(capture.at(picture.x + x, picture.y + y)) != unknown;
    };
    long smeared = 0;
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) {
            if (pure(x, y)) continue;
            const bool left = pure(x - 1, y), right = pure(x + 1, y);
            const bool up = pure(x, y - 1), down = pure(x, y + 1);
            // Across an upright edge, across a level one, or at a corner of the two.
            const bool sharp = (left && right) || (up && down) || ((left || right) && (up || down));
            // In an upright blend two pixels wide, each pixel has one pure side and blended ones
            // above and below, so both count.
            smeared += !sharp;
        }
    return smeared;
}

}  // namespace kolmera::testing
