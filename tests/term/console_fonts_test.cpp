// The characters kolmera-term draws graphics with on the Linux console, looked up in the
// Unicode tables of Debian's console fonts: the Latin fonts that console-setup loads for Dutch
// and the other western languages (Lat15, Uni2) hold every one of them and no braille.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "platform/screen/screen.h"
#include "platform/term/terminal_cells.h"
#include "tmux_session.h"

namespace kolmera {
namespace {

namespace fs = std::filesystem;

unsigned byte_at(const std::string& b, std::size_t i) { return static_cast<unsigned char>(b[i]); }
unsigned little_endian(const std::string& b, std::size_t i, int bytes) {
    unsigned value = 0;
    for (int k = bytes - 1; k >= 0; --k) value = value << 8 | byte_at(b, i + k);
    return value;
}

// The characters a PSF font's Unicode table maps to its glyphs (sequences left out).
std::set<char32_t> characters_of(const fs::path& font) {
    const std::string b = output_of("gzip -dc " + quoted(font.string()));
    std::set<char32_t> characters;
    if (b.size() > 4 && byte_at(b, 0) == 0x36 && byte_at(b, 1) == 0x04) {  // PSF 1: UCS-2 entries
        const std::size_t glyphs = (byte_at(b, 2) & 1) ? 512 : 256;
        bool sequence = false;
        for (std::size_t i = 4 + glyphs * byte_at(b, 3); i + 1 < b.size(); i += 2) {
            const unsigned c = little_endian(b, i, 2);
            if (c == 0xFFFF) sequence = false;
            else if (c == 0xFFFE) sequence = true;
            else if (!sequence) characters.insert(c);
        }
    } else if (b.size() > 32 && little_endian(b, 0, 4) == 0x864AB572) {  // PSF 2: UTF-8 entries
        std::size_t i = little_endian(b, 8, 4) + std::size_t{little_endian(b, 16, 4)} * little_endian(b, 20, 4);
        bool sequence = false;
        while (i < b.size()) {
            const unsigned lead = byte_at(b, i);
            if (lead == 0xFF || lead == 0xFE) {
                sequence = lead == 0xFE;
                ++i;
                continue;
            }
            const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
            char32_t c = length == 1 ? lead : lead & (0x3F >> (length - 1));
            for (int k = 1; k < length && i + k < b.size(); ++k) c = c << 6 | (byte_at(b, i + k) & 0x3F);
            if (!sequence) characters.insert(c);
            i += length;
        }
    }
    return characters;
}

// Every character the shades give, from one lit block of a cell to all eight.
std::set<char32_t> shades_drawn() {
    std::set<char32_t> drawn;
    for (int blocks = 1; blocks <= 8; ++blocks) {
        auto screen = std::make_unique<Screen>();
        for (int b = 0; b < blocks; ++b) screen->framebuffer().set(4 * (b % 2), 4 * (b / 2), 7);
        drawn.insert(terminal_cell(*screen, 1, 1, GraphicsCharacters::shades).glyph);
    }
    return drawn;
}

TEST(ConsoleFonts, TheLatinFontsHoldTheShadesAndNoBraille) {
    const std::set<char32_t> drawn = shades_drawn();
    ASSERT_EQ(drawn.size(), 3u);
    int fonts = 0;
    for (const auto& entry : fs::directory_iterator("/usr/share/consolefonts")) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with("Lat15-") && !name.starts_with("Uni2-")) continue;
        ++fonts;
        const std::set<char32_t> held = characters_of(entry.path());
        ASSERT_GT(held.size(), 200u) << name << ": no Unicode table read";
        for (char32_t c : drawn) EXPECT_TRUE(held.contains(c)) << name << " lacks U+" << std::hex << unsigned{c};
        EXPECT_FALSE(held.contains(U'\u2801')) << name << " holds braille";
    }
    EXPECT_GE(fonts, 20) << "console-setup-linux installs the fonts";
}

}  // namespace
}  // namespace kolmera
