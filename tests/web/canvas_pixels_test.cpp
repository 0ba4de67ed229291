// The canvas gets each palette colour as the opaque RGBA bytes of the standard palette.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "platform/screen/palette.h"
#include "platform/web/canvas_pixels.h"

namespace kolmera {
namespace {

TEST(CanvasPixels, EveryPaletteIndexBecomesItsOpaqueColour) {
    auto fb = std::make_unique<Framebuffer>();
    for (int colour = 0; colour < 16; ++colour) fb->set(colour * 40, colour * 30, colour);
    auto pixels = std::make_unique<CanvasPixels>();
    to_canvas_pixels(*fb, *pixels);
    for (int colour = 0; colour < 16; ++colour) {
        unsigned char bytes[4];
        std::memcpy(bytes, &(*pixels)[colour * 30 * Framebuffer::width + colour * 40], 4);
        const std::uint32_t rgb = palette[colour];
        EXPECT_EQ(bytes[0], rgb >> 16 & 0xFF) << colour;
        EXPECT_EQ(bytes[1], rgb >> 8 & 0xFF) << colour;
        EXPECT_EQ(bytes[2], rgb & 0xFF) << colour;
        EXPECT_EQ(bytes[3], 0xFF) << colour;
    }
    EXPECT_EQ((*pixels)[1], (*pixels)[0]);  // the rest is black
}

}  // namespace
}  // namespace kolmera
