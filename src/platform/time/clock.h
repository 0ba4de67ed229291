// The clock the program reads: local time in seconds since midnight, single precision, in
// hundredths, advancing in ticks of about 1/18.2 s like a PC's timer. It starts again from
// zero at midnight.
#pragma once

namespace kolmera {

class Clock {
public:
    virtual ~Clock() = default;
    virtual float now() = 0;
};

inline constexpr double clock_ticks_per_second = 1193182.0 / 65536.0;  // about 18.2
inline constexpr float seconds_per_day = 86400.0f;

// The reading `ticks` whole ticks after a moment `start` seconds since midnight (both 0 or
// more), on across midnight: taken to hundredths, where a moment that rounds to midnight
// reads 0, never 86400.
float clock_reading_after(double start, double ticks);

// The reading at a moment given in seconds since midnight (0 <= seconds < 86400): the last
// tick before it.
float clock_reading(double seconds_since_midnight);

// Seconds from `start` to `now`, also when midnight lies between them.
float seconds_between(float start, float now);

// The first whole tick from `ticks` on (ticks after a moment `start`, as clock_reading_after)
// whose reading is `seconds` (up to a day) or more past the reading `from`, which is that of
// `ticks` or an earlier tick; `ticks` itself where `seconds` is no number.
double first_tick_past(double start, double ticks, float from, float seconds);

}  // namespace kolmera
