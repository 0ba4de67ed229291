// What the terminal shows of the program's screen, and the bytes that bring it up to date.
//
// The 80 x 30 text cells sit one-to-one on terminal cells, centred in a larger terminal, on a
// black background whatever the terminal's own colours; the margins keep the terminal's
// default colours. A terminal smaller than that shows a one-line message asking for a larger
// window instead, until it is resized. An update carries only the cells that changed since
// the last one, so a moving particle costs a few dozen cells and a restart about a screenful.
// The changed cells go colour by colour, so that each colour is set once an update, and the
// cursor gets to each by the shortest way: placed, moved, or past cells printed again as
// they are. Colours and the characters for graphics are those the terminal's capabilities
// allow.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/screen/framebuffer.h"
#include "platform/screen/screen.h"
#include "platform/term/terminal_capabilities.h"
#include "platform/term/terminal_cells.h"

namespace kolmera {

class TerminalPicture {
public:
    static constexpr int columns = Screen::columns;
    static constexpr int rows = Screen::rows;
    static inline const std::string too_small_message = "Venster te klein: minstens " +
                                                        std::to_string(columns) + " x " +
                                                        std::to_string(rows) + " nodig";

    explicit TerminalPicture(const TerminalCapabilities& capabilities = {});

    // The terminal's size in cells, also when its contents are unknown (it was handed back
    // for a while). The next update draws everything anew.
    void resize(int terminal_columns, int terminal_rows);
    bool too_small() const { return terminal_columns_ < columns || terminal_rows_ < rows; }

    // The bytes that make the terminal show the screen, to be written in one go; empty when
    // the terminal already shows it.
    const std::string& update(const Screen& screen);

private:
    static constexpr TerminalCell unknown_cell{0, -1};  // a cell cleared, or drawn over by others
    struct ChangedCell {
        int row, column;
        TerminalCell cell;
        bool sent;
    };
    bool cell_changed(const Screen& screen, int row, int column);
    void send_by_colour();
    int next_colour() const;
    void send_cell(int row, int column, const TerminalCell& cell);
    void move_to(int row, int column);
    int printed_over_length(int row, int column) const;
    TerminalCell& shown(int row, int column) { return shown_[static_cast<std::size_t>((row - 1) * columns + column - 1)]; }

    TerminalCapabilities capabilities_;
    int terminal_columns_ = columns, terminal_rows_ = rows;
    int top_ = 0, left_ = 0;  // the picture's offset in the terminal, in cells
    bool anew_ = true;
    std::vector<std::uint8_t> seen_;  // the pixels as at the last update
    std::array<char, columns * rows> seen_printed_{};  // and what was printed in each cell
    std::array<TerminalCell, columns * rows> shown_{};  // what the terminal shows
    std::vector<ChangedCell> changed_;                  // those of this update, in reading order
    int cursor_row_ = 0, cursor_column_ = 0;  // of the picture; 0 when not known
    int colour_ = -1;                         // the foreground now set, -1 when not known
    std::string out_;
};

}  // namespace kolmera
