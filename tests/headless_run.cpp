#include "headless_run.h"

#include "platform/cell_reading.h"

namespace kolmera::test {

std::string screen_row(const Machine& m, int row) {
    return screen_text(m.screen).substr((row - 1) * 81, 80);
}

}  // namespace kolmera::test
