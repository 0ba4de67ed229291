#include "platform/term/terminal_picture.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "platform/keys/typed_character.h"
#include "platform/screen/font.h"
#include "platform/term/terminal_colours.h"

namespace kolmera {

TerminalPicture::TerminalPicture(const TerminalCapabilities& capabilities)
    : capabilities_(capabilities), seen_(Framebuffer::width * Framebuffer::height) {
    out_.reserve(80 * 1024);  // a full screen with a move and a 24-bit colour in every cell fits
    changed_.reserve(columns * rows);
}

void TerminalPicture::resize(int terminal_columns, int terminal_rows) {
    terminal_columns_ = terminal_columns;
    terminal_rows_ = terminal_rows;
    // Halves round down, so an odd spare row or column goes to the bottom or right: 100 x 41 gives
    // left 10, top 5.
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
        shown_.fill(unknown_cell);
        anew_ = false;
    }
    changed_.clear();
    for (int row = 1; row <= rows; ++row)
        for (int column = 1; column <= columns; ++column) {
            if (!cell_changed(screen, row, column) && !everything) continue;
            const TerminalCell cell = terminal_cell(screen, row, column, capabilities_.graphics);
            if (cell != shown(row, column)) changed_.push_back({row, column, cell, false});
        }
    send_by_colour();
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
        // No early exit on a difference: the remaining pixel rows still have to be copied.
        if (std::memcmp(&fb.pixels[at], &seen_[at], glyph_width) != 0) {
            std::memcpy(&seen_[at], &fb.pixels[at], glyph_width);
            changed = true;
        }
    }
    return changed;
}

// One colour after another, each in reading order, so that a colour is set once; the blank
// cells, which need none, go with the first.
void TerminalPicture::send_by_colour() {
    for (std::size_t left = changed_.size(), round = 0; left > 0; ++round) {
        const int colour = next_colour();
        for (ChangedCell& changed : changed_) {
            const bool blank = changed.cell.glyph == U' ';
            if (changed.sent || (blank ? round > 0 : changed.cell.colour != colour)) continue;
            send_cell(changed.row, changed.column, changed.cell);
            changed.sent = true;
            --left;
        }
    }
}

// The colour already set if a cell still to send is in it, else that of the first such cell.
int TerminalPicture::next_colour() const {
    int first = -1;
    for (const ChangedCell& changed : changed_) {
        if (changed.sent || changed.cell.glyph == U' ') continue;
        if (changed.cell.colour == colour_) return colour_;
        if (first < 0) first = changed.cell.colour;
    }
    return first;
}

void TerminalPicture::send_cell(int row, int column, const TerminalCell& cell) {
    move_to(row, column);
    if (cell.glyph != U' ' && cell.colour != colour_) {
        append_foreground(out_, cell.colour, capabilities_.colours);
        colour_ = cell.colour;
    }
    append_utf8(out_, cell.glyph);
    shown(row, column) = cell;
    ++cursor_column_;
    // In the terminal's last column the cursor waits to wrap, where terminals differ on
    // where a relative move starts from.
    if (left_ + column == terminal_columns_) cursor_row_ = cursor_column_ = 0;
}

namespace {

int digits(int n) { return n >= 100 ? 3 : n >= 10 ? 2 : 1; }

// "\x1b[5C": a move of `cells` in one direction; the count is left out for one cell.
int step_length(int cells) { return cells == 0 ? 0 : 2 + (cells > 1 ? digits(cells) : 0) + 1; }

void append_step(std::string& out, int cells, char direction) {
    if (cells == 0) return;
    out += "\x1b[";
    if (cells > 1) append_number(out, cells);
    out += direction;
}

// "\x1b[12;40H", with a row or column of 1 left out.
int place_length(int row, int column) {
    return 2 + (row > 1 ? digits(row) : 0) + (column > 1 ? 1 + digits(column) : 0) + 1;
}

void append_place(std::string& out, int row, int column) {
    out += "\x1b[";
    if (row > 1) append_number(out, row);
    if (column > 1) {
        out += ';';
        append_number(out, column);
    }
    out += 'H';
}

int utf8_length(char32_t c) { return c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4; }

}  // namespace

// The shortest of: the cursor placed; moved up or down, then back by backspaces or a move,
// or forward by a move or by printing the cells passed over again as they are.
void TerminalPicture::move_to(int row, int column) {
    const bool known = cursor_row_ != 0;
    if (known && row == cursor_row_ && column == cursor_column_) return;
    const int place = place_length(top_ + row, left_ + column);
    if (known) {
        const int down = row - cursor_row_, forward = column - cursor_column_, back = -forward;
        int horizontal = forward >= 0 ? step_length(forward) : std::min(back, step_length(back));
        const int over = down == 0 && forward > 0 ? printed_over_length(row, column) : -1;
        const bool print_over = over >= 0 && over < horizontal;
        if (print_over) horizontal = over;
        if (step_length(std::abs(down)) + horizontal < place) {
            append_step(out_, std::abs(down), down > 0 ? 'B' : 'A');
            if (print_over)
                for (int passed = cursor_column_; passed < column; ++passed) append_utf8(out_, shown(row, passed).glyph);
            else if (forward >= 0) append_step(out_, forward, 'C');
            else if (back <= step_length(back)) out_.append(static_cast<std::size_t>(back), '\b');
            else append_step(out_, back, 'D');
            cursor_row_ = row;
            cursor_column_ = column;
            return;
        }
    }
    append_place(out_, top_ + row, left_ + column);
    cursor_row_ = row;
    cursor_column_ = column;
}

// The bytes that print the cells from the cursor to `column` again as the terminal shows
// them, in the colour now set; -1 where one of them is in another colour or unknown, or
// they take more than a move.
int TerminalPicture::printed_over_length(int row, int column) const {
    const int limit = step_length(column - cursor_column_);
    int length = 0;
    for (int passed = cursor_column_; passed < column && length <= limit; ++passed) {
        const TerminalCell& cell = shown_[static_cast<std::size_t>((row - 1) * columns + passed - 1)];
        if (cell.glyph == unknown_cell.glyph || (cell.glyph != U' ' && cell.colour != colour_)) return -1;
        length += utf8_length(cell.glyph);
    }
    return length <= limit ? length : -1;
}

}  // namespace kolmera
