// The desktop's colours for a window surface are those SDL itself maps for its pixel format.
#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/screen/palette.h"
#include "platform/picture/pixel_conversion.h"

namespace kolmera {
namespace {

TEST(SurfaceColours, AreTheColoursSdlMapsForEachFormat) {
    // The formats differ in channel order and in whether they carry alpha, and RGB565 also has
    // fewer bits per channel, so shifts, opaque alpha and the reduction to 5 or 6 bits are all
    // compared.
    for (Uint32 format : {SDL_PIXELFORMAT_XRGB8888, SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_ABGR8888,
                          SDL_PIXELFORMAT_RGBA8888, SDL_PIXELFORMAT_BGRA8888, SDL_PIXELFORMAT_XBGR8888,
                          SDL_PIXELFORMAT_RGB565}) {
        SCOPED_TRACE(SDL_GetPixelFormatName(format));
        SDL_PixelFormat* f = SDL_AllocFormat(format);
        ASSERT_NE(f, nullptr);
        // The table is worked out from the four masks alone, while SDL_MapRGB gets the whole
        // format.
        const ColourTable table = colour_table_for({f->Rmask, f->Gmask, f->Bmask, f->Amask});
        for (std::size_t i = 0; i < table.size(); ++i)
            EXPECT_EQ(table[i], SDL_MapRGB(f, palette[i] >> 16 & 0xFF, palette[i] >> 8 & 0xFF, palette[i] & 0xFF))
                << "colour " << i;
        SDL_FreeFormat(f);
    }
}

}  // namespace
}  // namespace kolmera
