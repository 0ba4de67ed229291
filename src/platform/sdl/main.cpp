// kolmera: the collision of two particles on the desktop, full-screen. It takes no command
// line and, as released, reads nothing from its environment.
#include "platform/sdl/desktop_run.h"

#ifdef KOLMERA_TEST_CLOCK
#include <cmath>
#include <cstdlib>

#include "platform/fixed_start_clock.h"
#else
#include "platform/local_time.h"
#endif

int main() {
#ifdef KOLMERA_TEST_CLOCK
    // Test builds only: KOLMERA_TEST_CLOCK=SECONDS sets the clock's first reading.
    const char* start = std::getenv("KOLMERA_TEST_CLOCK");
    const double seconds = start ? std::strtod(start, nullptr) : 0.0;
    const bool usable = std::isfinite(seconds) && seconds >= 0 && seconds < 86400;
    kolmera::FixedStartClock clock(static_cast<float>(std::floor((usable ? seconds : 0.0) * 100.0 + 1e-6) / 100.0));
#else
    kolmera::LocalTimeClock clock;
#endif
    return kolmera::run_desktop(clock);
}
