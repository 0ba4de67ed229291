// The 640 x 480 screen as palette indices (0 to 15). The program draws here; each build only
// turns these indices into its own kind of pixels.
//
// The framebuffer also records where it was written since a build last took the record,
// so that a build may convert and show only those parts. Writers mark a whole shape's box
// once (a circle, a line, a text cell), not every pixel: the record costs a few
// instructions per shape.
#pragma once

#include <algorithm>
#include <array>
#include <cassert>
#include <cstdint>

namespace kolmera {

// A rectangle of pixels, its edges included; empty when left > right or top > bottom.
struct PixelBox {
    int left = 0, top = 0, right = -1, bottom = -1;

    bool empty() const { return left > right || top > bottom; }
    bool operator==(const PixelBox&) const = default;
};

// Where pixels changed: for each band of eight rows, the columns from the leftmost to the
// rightmost pixel written in it. (A span per band costs a few instructions more to mark
// than a flag per band and leaves 3 to 35 times fewer pixels to convert and send at each
// refresh; see bench/README.md.)
class ChangedRegions {
public:
    static constexpr int band_height = 8;
    static constexpr int bands = 480 / band_height;
    static constexpr int width = 640;

    struct Span {
        std::int16_t left = width, right = -1;  // nothing changed: left > right
        bool empty() const { return left > right; }
    };

    // `box` lies on the screen.
    void mark(const PixelBox& box) {
        assert(box.empty() || (box.left >= 0 && box.right < width && box.top >= 0 &&
                               box.bottom < bands * band_height));
        if (box.empty()) return;
        const auto left = static_cast<std::int16_t>(box.left);
        const auto right = static_cast<std::int16_t>(box.right);
        for (int band = box.top / band_height; band <= box.bottom / band_height; ++band) {
            Span& s = spans_[band];
            s.left = std::min(s.left, left);
            s.right = std::max(s.right, right);
        }
    }
    void mark_all() { spans_.fill(Span{0, width - 1}); }

    // The band's changed pixels as a box; empty when none changed.
    PixelBox box_of_band(int index) const {
        const Span& s = spans_[index];
        if (s.empty()) return {};
        return {s.left, index * band_height, s.right, index * band_height + band_height - 1};
    }
    bool empty() const {
        return std::all_of(spans_.begin(), spans_.end(), [](const Span& s) { return s.empty(); });
    }
    // Calls `f(box)` for a few boxes that cover every change: runs of changed bands whose
    // spans overlap, each run as one box.
    template <class F>
    void for_each_box(F f) const {
        PixelBox run;
        for (int band = 0; band < bands; ++band) {
            const PixelBox b = box_of_band(band);
            if (!run.empty() && !b.empty() && b.left <= run.right + 1 && b.right + 1 >= run.left) {
                run = {std::min(run.left, b.left), run.top, std::max(run.right, b.right), b.bottom};
                continue;
            }
            if (!run.empty()) f(run);
            run = b;
        }
        if (!run.empty()) f(run);
    }

private:
    std::array<Span, bands> spans_{};
};

struct Framebuffer {
    static constexpr int width = 640;
    static constexpr int height = 480;
    static_assert(ChangedRegions::width == width && ChangedRegions::bands * ChangedRegions::band_height == height);

    std::array<std::uint8_t, width * height> pixels{};
    // Where pixels were written since the record was last taken.
    ChangedRegions changes;

    std::uint8_t at(int x, int y) const { return pixels[y * width + x]; }
    // One pixel, marked as changed.
    void set(int x, int y, int colour) {
        set_in_marked_box(x, y, colour);
        changes.mark({x, y, x, y});
    }
    // One pixel of a shape whose box the caller has marked.
    void set_in_marked_box(int x, int y, int colour) {
        assert(x >= 0 && x < width && y >= 0 && y < height);  // every caller clips first
        pixels[y * width + x] = static_cast<std::uint8_t>(colour);
    }
    void fill(int colour) {
        pixels.fill(static_cast<std::uint8_t>(colour));
        changes.mark_all();
    }
    // What changed since the last time, and a fresh record from now on.
    ChangedRegions take_changes() {
        const ChangedRegions taken = changes;
        changes = ChangedRegions{};
        return taken;
    }
};

// The whole screen as a box.
inline constexpr PixelBox whole_screen{0, 0, Framebuffer::width - 1, Framebuffer::height - 1};

// The part of `box` that lies on the screen.
inline PixelBox on_screen(const PixelBox& box) {
    return {std::max(box.left, 0), std::max(box.top, 0), std::min(box.right, Framebuffer::width - 1),
            std::min(box.bottom, Framebuffer::height - 1)};
}

}  // namespace kolmera
