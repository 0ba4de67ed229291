// The palette in a build's own pixel layout, from where the layout keeps each channel:
// brown (0xAA5500) and light red (0xFF5555) worked out by hand for each layout.
#include <gtest/gtest.h>

#include "platform/picture/pixel_conversion.h"

namespace kolmera {
namespace {

constexpr int brown = 6, light_red = 12;

struct LayoutCase {
    const char* name;
    ChannelMasks masks;
    std::uint32_t brown, light_red;
};

TEST(ColourTable, PutsEachChannelInItsBitsAndAlphaOpaque) {
    const LayoutCase cases[] = {
        {"XRGB8888", {0x00FF0000, 0x0000FF00, 0x000000FF}, 0x00AA5500, 0x00FF5555},
        {"ARGB8888", {0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000}, 0xFFAA5500, 0xFFFF5555},
        // The canvas: R, G, B, A in memory on a little-endian machine.
        {"ABGR8888", {0x000000FF, 0x0000FF00, 0x00FF0000, 0xFF000000}, 0xFF0055AA, 0xFF5555FF},
        {"RGBA8888", {0xFF000000, 0x00FF0000, 0x0000FF00, 0x000000FF}, 0xAA5500FF, 0xFF5555FF},
        // Five, six and five bits: the top bits of each channel.
        {"RGB565", {0xF800, 0x07E0, 0x001F}, 0xAAA0, 0xFAAA},
        // Ten bits a channel: the eight shifted up.
        {"ARGB2101010", {0x3FF00000, 0x000FFC00, 0x000003FF, 0xC0000000}, 0xEA855000, 0xFFC55154},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.name);
        const ColourTable table = colour_table_for(c.masks);
        EXPECT_EQ(table[brown], c.brown);
        EXPECT_EQ(table[light_red], c.light_red);
        EXPECT_EQ(table[0], c.masks.alpha);  // black
    }
}

}  // namespace
}  // namespace kolmera
