#include "platform/term/terminal_picture.h"

#include <algorithm>
#include <cstring>

#include "platform/screen/font.h"
#include "platform/term/terminal_colours.h"

namespace kolmera {

TerminalPicture::TerminalPicture(const TerminalCapabilities& capabilities)
    : capabilities_(capabilities), seen_(Framebuffer::width * Framebuffer::height) {
    out_.reserve(80 * 1024);  // a full screen with a move and a 24-bit colour in every cell fits
}

void TerminalPicture::resize(int terminal_columns, int terminal_rows) {
    terminal_columns_ = terminal_columns;
    terminal_rows_ = terminal_rows;
    top_ = std::max(0, (terminal_rows - rows) / 2);
    left_ = std::max(0, (terminal_columns - columns) / 2);
    anew_ = true;
}

const std::string& TerminalPicture::update(const Screen& screen) {
    out_.clear();
    if (too_small()) {
        if (anew_) {
            out_ = "\x1b[0m\x1b[2J\x1b[H";
            out_.append(too_small_message, 0, static_cast<std::size_t>(terminal_columns_));
            anew_ = false;
        }
        return out_;
    }
    const bool everything = anew_;
    if (everything) {
        out_ += "\x1b[0m\x1b[2J";  // margins in the terminal's colours, the picture on black
        out_ += black_background(capabilities_.colours);
        cursor_row_ = cursor_column_ = 0;
        colour_ = -1;
        anew_ = false;
    }
    for (int row = 1; row <= rows; ++row)
        for (int column = 1; column <= columns; ++column) {
            if (!cell_changed(screen, row, column) && !everything) continue;
            const TerminalCell cell = terminal_cell(screen, row, column, capabilities_.graphics);
            TerminalCell& shown = shown_[(row - 1) * columns + column - 1];
            if (cell == shown && !everything) continue;
            shown = cell;
            send_cell(row, column, cell);
        }
    return out_;
}

// Compares the cell's pixels and what was printed there with those of the last update and
// keeps the new ones.
bool TerminalPicture::cell_changed(const Screen& screen, int row, int column) {
    const Framebuffer& fb = screen.framebuffer();
    char& printed = seen_printed_[(row - 1) * columns + column - 1];
    bool changed = printed != screen.printed_at(row, column);
    printed = screen.printed_at(row, column);
    for (int y = 0; y < glyph_height; ++y) {
        const std::size_t at =
            static_cast<std::size_t>(((row - 1) * glyph_height + y) * Framebuffer::width + (column - 1) * glyph_width);
        if (std::memcmp(&fb.pixels[at], &seen_[at], glyph_width) != 0) {
            std::memcpy(&seen_[at], &fb.pixels[at], glyph_width);
            changed = true;
        }
    }
    return changed;
}

void TerminalPicture::send_cell(int row, int column, const TerminalCell& cell) {
    move_to(row, column);
    if (cell.glyph != U' ' && cell.colour != colour_) {
        append_foreground(out_, cell.colour, capabilities_.colours);
        colour_ = cell.colour;
    }
    append_utf8(out_, cell.glyph);
    ++cursor_column_;
}

void TerminalPicture::move_to(int row, int column) {
    if (row == cursor_row_ && column == cursor_column_) return;
    out_ += "\x1b[";
    if (row == cursor_row_ && column > cursor_column_) {  // forward along the row: shorter
        if (column - cursor_column_ > 1) append_number(out_, column - cursor_column_);
        out_ += 'C';
    } else {
        append_number(out_, top_ + row);
        out_ += ';';
        append_number(out_, left_ + column);
        out_ += 'H';
    }
    cursor_row_ = row;
    cursor_column_ = column;
}

}  // namespace kolmera
