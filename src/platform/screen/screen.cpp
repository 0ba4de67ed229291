#include "platform/screen/screen.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

#include "platform/screen/font.h"
#include "platform/screen/rasteriser.h"

namespace kolmera {
namespace {

// For each row of a glyph, its eight pixels in screen order: 0xff where the row's bit is
// set (the leftmost pixel in the high bit), 0 elsewhere.
using RowMask = std::array<std::uint8_t, glyph_width>;
constexpr std::array<RowMask, 256> glyph_row_masks = [] {
    std::array<RowMask, 256> masks{};
    for (int bits = 0; bits < 256; ++bits)
        for (int x = 0; x < glyph_width; ++x) masks[bits][x] = (bits & (0x80 >> x)) ? 0xff : 0;
    return masks;
}();
static_assert(sizeof(std::uint64_t) == glyph_width, "a row of a glyph is one 64-bit word");

}  // namespace

void Screen::clear() {
    fb_.fill(0);
    printed_.fill(0);
    cursor_row_ = 1;
    cursor_column_ = 1;
}

void Screen::move_cursor(int row, int column) {
    cursor_row_ = std::clamp(row, 1, rows);
    if (column > 0) cursor_column_ = std::min(column, columns + 1);
}

void Screen::print(std::string_view text) {
    const int top = (cursor_row_ - 1) * glyph_height;
    const std::uint64_t colour = 0x0101010101010101ull * static_cast<std::uint8_t>(text_colour_);
    const int first_column = cursor_column_;
    char* printed = &printed_[(cursor_row_ - 1) * columns];
    for (char c : text) {
        if (cursor_column_ > columns) break;
        const Glyph& glyph = glyph_for(c);
        // The cell lies on the screen (row and column are held on the grid), so its rows
        // are written straight into the pixels, eight at a time: text is most of a
        // restart's work.
        const int left = (cursor_column_ - 1) * glyph_width;
        std::uint8_t* row = &fb_.pixels[top * Framebuffer::width + left];
        for (int y = 0; y < glyph_height; ++y, row += Framebuffer::width) {
            std::uint64_t pixels;
            std::memcpy(&pixels, glyph_row_masks[glyph[y]].data(), glyph_width);
            pixels &= colour;  // the same in every byte, whatever the byte order
            std::memcpy(row, &pixels, glyph_width);
        }
        printed[cursor_column_ - 1] = c;
        ++cursor_column_;
    }
    fb_.changes.mark({(first_column - 1) * glyph_width, top, (cursor_column_ - 1) * glyph_width - 1,
                      top + glyph_height - 1});
}

void Screen::print_line(std::string_view text) {
    print(text);
    cursor_column_ = 1;
    if (cursor_row_ < rows) ++cursor_row_;
}

void Screen::set_world_window(float x1, float y1, float x2, float y2) {
    xmin_ = std::min(x1, x2), xmax_ = std::max(x1, x2);
    ymin_ = std::min(y1, y2), ymax_ = std::max(y1, y2);
}

PixelLine Screen::pixel_line(float x1, float y1, float x2, float y2) const {
    return kolmera::pixel_line(column_of(x1), row_of(y1), column_of(x2), row_of(y2));
}

PixelBox Screen::circle(float x, float y, float radius, int colour) {
    current_x_ = x, current_y_ = y;
    return circle(pixel_circle(x, y, pixel_radius(radius)), colour);
}

PixelBox Screen::circle(const PixelCircle& circle, int colour) { return draw_circle(fb_, circle, colour); }

void Screen::line(float x1, float y1, float x2, float y2, int colour) {
    draw_line(fb_, pixel_line(x1, y1, x2, y2), colour);
    current_x_ = x2, current_y_ = y2;
}

void Screen::line_within(const PixelBox& part, const PixelLine& line, int colour) {
    draw_line_within(fb_, part, line, colour);
}

void Screen::line_to(float x2, float y2, int colour) {
    line(current_x_, current_y_, x2, y2, colour);
}

}  // namespace kolmera
