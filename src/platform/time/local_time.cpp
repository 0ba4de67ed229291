/*
 * Takes the time of day from the system's wall clock and the pacing time from its steady clock, so
 * setting the machine's time shifts only the former.
 */
#include "platform/time/local_time.h"

#include <chrono>
#include <ctime>

#include "platform/time/clock.h"

namespace kolmera {

float clock_now() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    const double fraction =
        duration<double>(now - system_clock::from_time_t(seconds)).count();
    double since_midnight = local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + fraction;
    if (since_midnight >= 86400.0) since_midnight = 86399.99;  // a leap second
    // A time_t rounded up makes the fraction negative, which just after midnight would give a time
    // below 0.
    if (since_midnight < 0.0) since_midnight = 0.0;
    return clock_reading(since_midnight);
}

}  // namespace kolmera

namespace kolmera {

double monotonic_seconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace kolmera
