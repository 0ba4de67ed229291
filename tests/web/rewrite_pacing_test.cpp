// The page rewrites its address and its text for a screen reader at most four times a
// second, never while the keys given at start are typed, and the last change always.
#include <gtest/gtest.h>

#include "platform/web/rewrite_pacing.h"

namespace kolmera {
namespace {

TEST(RewritePacing, AtMostFourTimesASecondAndTheLastChangeInTheEnd) {
    RewritePacing pacing;
    EXPECT_FALSE(pacing.due(10.0, false)) << "nothing changed";
    pacing.changed();
    EXPECT_TRUE(pacing.due(10.0, false)) << "the first change at once";
    EXPECT_FALSE(pacing.due(10.1, false)) << "nothing waits";
    pacing.changed();
    EXPECT_FALSE(pacing.due(10.1, false));
    EXPECT_FALSE(pacing.due(10.249, false));
    EXPECT_TRUE(pacing.due(10.25, false)) << "a quarter of a second after the last";
    pacing.changed();
    EXPECT_TRUE(pacing.take_waiting()) << "the page ends: the change is written at once";
    EXPECT_FALSE(pacing.take_waiting());
    EXPECT_FALSE(pacing.due(20.0, false));
}

TEST(RewritePacing, NothingWhileStartKeysAreTyped) {
    RewritePacing pacing;
    pacing.changed();
    for (double now = 0; now < 3; now += 0.5) EXPECT_FALSE(pacing.due(now, true));
    EXPECT_TRUE(pacing.due(3.0, false)) << "once they are typed";
}

}  // namespace
}  // namespace kolmera
