/*
 * Gives one text row, either read back from the pixels or as the screen keeps it.
 */
#include "headless_run.h"

#include "platform/screen/cell_reading.h"

namespace kolmera::test {

std::string screen_row(const Machine& m, int row) {
    // Rows start 81 characters apart in this text, so row 2 begins at 81.
    return screen_text(m.screen).substr((row - 1) * 81, 80);
}

std::string printed_row(const Machine& m, int row) {
    std::string text;
    for (int column = 1; column <= Screen::columns; ++column) {
        const char c = m.screen.printed_at(row, column);
        text += c == 0 ? ' ' : c;
    }
    return text;
}

}  // namespace kolmera::test
