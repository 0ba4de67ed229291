// The clock reads local time in ticks of about 1/18.2 s, to hundredths of a second.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/time/clock.h"
#include "control/virtual_clock.h"

namespace kolmera {
namespace {

TEST(Clock, ReadsInTicksAndHundredths) {
    EXPECT_EQ(clock_reading(0.0), 0.0f);
    EXPECT_EQ(clock_reading(0.05), 0.0f) << "still the first tick";
    EXPECT_EQ(clock_reading(0.06), 0.05f) << "the second tick, at 0.0549 s";
    float last = -1;
    int changes = 0;
    for (double t = 3600.0; t < 3601.0; t += 0.001) {
        const float reading = clock_reading(t);
        EXPECT_GE(reading, last);
        EXPECT_EQ(reading, std::round(reading * 100.0f) / 100.0f);
        if (reading != last) ++changes, last = reading;
    }
    EXPECT_NEAR(changes, 18, 1);
    EXPECT_LT(clock_reading(86399.999), 86400.0f);
}

// Ticks of 1/18.2065 s counted on from a first reading: 31 ticks are 1.7027 s, 32 ticks
// 1.7576 s, 19 ticks 1.0436 s.
TEST(Clock, ReadsZeroAtMidnightAndCountsOnFromThere) {
    struct Case {
        double start;
        double ticks;
        float reading;
    };
    for (const Case& c : {Case{86398.2421875, 31, 86399.94f}, Case{86398.2421875, 32, 0.0f},
                          Case{86399.99, 0, 86399.99f}, Case{86399.995, 0, 0.0f},
                          Case{86399.0, 19, 0.04f}, Case{43200.0, 0, 43200.0f}}) {
        EXPECT_EQ(clock_reading_after(c.start, c.ticks), c.reading) << c.start << " + " << c.ticks;
    }
    VirtualClock clock{86398.24f};  // as a float, 86398.2421875
    for (int i = 0; i < 32; ++i) clock.tick();
    EXPECT_EQ(clock.now(), 0.0f) << "the headless clock at midnight";
}

TEST(Clock, SecondsBetweenReadingsCountOnAcrossMidnight) {
    EXPECT_FLOAT_EQ(seconds_between(100.25f, 100.75f), 0.5f);
    EXPECT_NEAR(seconds_between(86399.8f, 0.3f), 0.5f, 0.01f);
}

// Half a second is 9.1 ticks: the reading gets there at the tenth, or at the ninth where
// the hundredths round the first reading down and the ninth up.
TEST(Clock, KnowsTheTickThatEndsAWait) {
    struct Case {
        const char* wait;
        double start, ticks;
        float from, seconds;
        double tick;
    };
    const Case cases[] = {
        {"from its first tick", 300.0, 0, 300.0f, 0.5f, 10},           // 300.49 at 9, 300.55 at 10
        {"rounded the other way", 300.0045, 0, 300.0f, 0.5f, 9},      // 300.4988 reads 300.50
        {"from a later tick", 300.0, 4, 300.0f, 0.5f, 10},
        {"already past", 300.0, 12, 300.0f, 0.5f, 12},
        {"across midnight", 86399.9, 0, 86399.9f, 0.5f, 10},          // 0.39 at 9, 0.45 at 10
        {"no number of seconds", 300.0, 3, 300.0f, std::nanf(""), 3},
    };
    for (const Case& c : cases)
        EXPECT_EQ(first_tick_past(c.start, c.ticks, c.from, c.seconds), c.tick) << c.wait;
}

}  // namespace
}  // namespace kolmera
