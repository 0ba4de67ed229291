// The program's screen: 640 x 480 pixels of palette indices with an 80 x 30 text grid of
// 8 x 16 cells over them, and drawing in world coordinates (y up) through a world window.
//
// Text: rows 1 to 30 and columns 1 to 80 from the top left. Printing sets a cell's glyph
// pixels to the text colour and its other pixels to 0; text past column 80 is dropped, a
// line end on the last row stays there, so nothing wraps or scrolls. The screen keeps the
// character last printed in each cell until it is cleared, so that a reader of the screen
// tells text from graphics that happen to look like a glyph.
//
// Drawing: the window's sorted corners map onto pixel columns 0 to 639 and rows 0 to 479,
// to the nearest pixel; a radius becomes radius * 639 / (xmax - xmin) whole pixels in both
// directions. Only what falls on the screen is drawn, however far out the rest lies.
//
// Every write marks its box in the framebuffer's record of changes.
#pragma once

#include <array>
#include <string_view>

#include "platform/screen/framebuffer.h"
#include "platform/screen/rasteriser.h"

namespace kolmera {

class Screen {
public:
    static constexpr int columns = 80;
    static constexpr int rows = 30;

    // All pixels to 0, cursor to row 1, column 1. The world window stays.
    void clear();

    void set_text_colour(int colour) { text_colour_ = colour & 15; }
    // Without a column the cursor keeps its column.
    void move_cursor(int row, int column = 0);
    void print(std::string_view text);
    void print_line(std::string_view text);  // then to column 1 of the next row

    void set_world_window(float x1, float y1, float x2, float y2);
    // The centre becomes the current point. Returns the pixels the circle can touch.
    PixelBox circle(float x, float y, float radius, int colour);
    // The end becomes the current point.
    void line(float x1, float y1, float x2, float y2, int colour);
    void line_to(float x2, float y2, int colour);  // from the current point

    // Where a circle or a line lands in whole pixels, worked out once for a shape drawn
    // again and again (a radius, then each circle of it); drawing from there leaves the
    // current point where it is.
    double pixel_radius(float radius) const {
        return whole_pixel_radius(double{radius} * (Framebuffer::width - 1) / (double{xmax_} - xmin_));
    }
    PixelCircle pixel_circle(float x, float y, double pixel_radius) const {
        return kolmera::pixel_circle(column_of(x), row_of(y), pixel_radius);
    }
    // The same, quicker where it lands on `before`.
    PixelCircle pixel_circle(float x, float y, double pixel_radius, const PixelCircle& before) const {
        return kolmera::pixel_circle(column_of(x), row_of(y), pixel_radius, before);
    }
    PixelLine pixel_line(float x1, float y1, float x2, float y2) const;
    PixelBox circle(const PixelCircle& circle, int colour);
    // Only the line's pixels inside `part`, marking nothing (see draw_line_within).
    void line_within(const PixelBox& part, const PixelLine& line, int colour);

    // Where a world point lands, in pixels before rounding.
    double column_of(float x) const {
        return (double{x} - xmin_) * (Framebuffer::width - 1) / (double{xmax_} - xmin_);
    }
    double row_of(float y) const {
        return (double{ymax_} - y) * (Framebuffer::height - 1) / (double{ymax_} - ymin_);
    }

    const Framebuffer& framebuffer() const { return fb_; }
    Framebuffer& framebuffer() { return fb_; }
    int cursor_row() const { return cursor_row_; }
    int cursor_column() const { return cursor_column_; }
    int text_colour() const { return text_colour_; }
    // The character last printed in the cell (row 1 to 30, column 1 to 80) since the screen
    // was cleared; 0 where none was. Drawing over it later does not change this record.
    char printed_at(int row, int column) const { return printed_[(row - 1) * columns + column - 1]; }

private:
    Framebuffer fb_;
    std::array<char, columns * rows> printed_{};
    int text_colour_ = 15;
    int cursor_row_ = 1;
    int cursor_column_ = 1;
    float xmin_ = 0, xmax_ = 1, ymin_ = 0, ymax_ = 1;
    float current_x_ = 0, current_y_ = 0;
};

}  // namespace kolmera
