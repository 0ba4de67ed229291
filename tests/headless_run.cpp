#include "headless_run.h"

#include "platform/cell_reading.h"

namespace kolmera::test {

std::string screen_row(const Machine& m, int row) {
    return screen_text(m.screen.framebuffer()).substr((row - 1) * 81, 80);
}

std::string printed_row(const Machine& m, int row) {
    return std::string(m.screen.printed_text().substr((row - 1) * Screen::columns, Screen::columns));
}

}  // namespace kolmera::test
