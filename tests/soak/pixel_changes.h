// The pixels of a framebuffer that changed between two looks, for tests that bound what a
// step of the program drew. It compares against its own copy of the pixels, only inside
// the regions the framebuffer recorded as changed (whose completeness the changed-regions
// tests check), and takes that record.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/screen/framebuffer.h"

namespace kolmera::test {

class PixelChanges {
public:
    explicit PixelChanges(Framebuffer& fb) : fb_(fb), seen_(std::make_unique<Pixels>(fb.pixels)) {
        fb_.take_changes();
    }

    // Pixels whose colour differs from the last look; the look is now.
    std::uint64_t count() {
        std::uint64_t changed = 0;
        fb_.take_changes().for_each_box([&](const PixelBox& box) {
            for (int y = box.top; y <= box.bottom; ++y)
                for (int x = box.left; x <= box.right; ++x) {
                    const int i = y * Framebuffer::width + x;
                    if (fb_.pixels[i] == (*seen_)[i]) continue;
                    ++changed;
                    (*seen_)[i] = fb_.pixels[i];
                }
        });
        return changed;
    }

private:
    using Pixels = decltype(Framebuffer::pixels);
    Framebuffer& fb_;
    std::unique_ptr<Pixels> seen_;
};

}  // namespace kolmera::test
