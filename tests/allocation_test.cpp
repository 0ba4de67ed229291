// What the running program allocates, and when: nothing in a frame, a phase, a collision
// moment or a clock wait; only when a key is dispatched.
#include <gtest/gtest.h>

#include "allocation_counter.h"
#include "headless_run.h"

namespace kolmera {
namespace {

TEST(Allocation, NoneWhileTheReplayPlaysOrTheIntroWaits) {
    test::Driver d;
    d.step();  // the intro's first wait: the program's routines are under way
    const std::uint64_t waiting = test::allocations_so_far();
    for (int i = 0; i < 50; ++i) d.step();
    EXPECT_EQ(test::allocations_so_far() - waiting, 0u) << "in the intro's waits";

    ASSERT_TRUE(d.start());
    ASSERT_TRUE(d.run_until(Pause::departed));  // every routine of a pass has run once
    const std::uint64_t before = test::allocations_so_far();
    for (int pass = 0; pass < 3; ++pass) ASSERT_TRUE(d.run_until(Pause::departed));
    EXPECT_EQ(test::allocations_so_far() - before, 0u) << "in three passes of 10002 frames";

    d.press(Key('x'));  // a key bound to nothing: a resume
    const std::uint64_t resumed = test::allocations_so_far();
    ASSERT_TRUE(d.run_until(Pause::departed));
    EXPECT_EQ(test::allocations_so_far() - resumed, 0u) << "in the pass after a resume";
}

}  // namespace
}  // namespace kolmera
