/*
 * Draws text cells and world-coordinate shapes into one framebuffer. Text starts at a 1-based
 * cursor that moves on as it prints; shapes are mapped through the world window, and each leaves a
 * current point from which line_to goes on. Clearing resets the cursor but keeps the window and
 * the current point.
 */
#include "platform/screen.h"

#include <algorithm>

#include "platform/font.h"
#include "platform/rasteriser.h"

namespace kolmera {

void Screen::clear() {
    fb_.fill(0);
    cursor_row_ = 1;
    cursor_column_ = 1;
}

void Screen::move_cursor(int row, int column) {
    cursor_row_ = std::clamp(row, 1, rows);
    // A column of 0 or less keeps the present one. One past the last column is allowed: there
    // print draws nothing.
    if (column > 0) cursor_column_ = std::min(column, columns + 1);
}

void Screen::print(std::string_view text) {
    const int top = (cursor_row_ - 1) * glyph_height;
    for (char c : text) {
        if (cursor_column_ > columns) break;
        const Glyph& glyph = glyph_for(c);
        const int left = (cursor_column_ - 1) * glyph_width;
        // Unlit pixels are written as black, so a new character wipes out the old one.
        for (int y = 0; y < glyph_height; ++y)
            for (int x = 0; x < glyph_width; ++x)
                fb_.set(left + x, top + y, (glyph[y] & (0x80 >> x)) ? text_colour_ : 0);
        ++cursor_column_;
    }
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

double Screen::column_of(float x) const {
    // The window's edges land on columns 0 and 639: in a window from -1 to 1, x = 0 gives 319.5.
    return (double{x} - xmin_) * (Framebuffer::width - 1) / (double{xmax_} - xmin_);
}

double Screen::row_of(float y) const {
    // Measured down from the top edge, since rows grow downwards while world y grows upwards.
    return (double{ymax_} - y) * (Framebuffer::height - 1) / (double{ymax_} - ymin_);
}

void Screen::circle(float x, float y, float radius, int colour) {
    // Only the horizontal scale counts, so a circle stays round when the two scales differ.
    const double pixels = double{radius} * (Framebuffer::width - 1) / (double{xmax_} - xmin_);
    draw_circle(fb_, column_of(x), row_of(y), pixels, colour);
    current_x_ = x, current_y_ = y;
}

void Screen::line(float x1, float y1, float x2, float y2, int colour) {
    draw_line(fb_, column_of(x1), row_of(y1), column_of(x2), row_of(y2), colour);
    current_x_ = x2, current_y_ = y2;
}

void Screen::line_to(float x2, float y2, int colour) {
    line(current_x_, current_y_, x2, y2, colour);
}

}  // namespace kolmera
