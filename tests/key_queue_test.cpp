/*
 * Checks the fixed-capacity first-in, first-out queue between keyboard and program, and the one-
 * or two-character form of the keys it carries.
 */
#include <gtest/gtest.h>

#include "platform/keys/key_queue.h"

namespace kolmera {
namespace {

TEST(KeyQueue, OldestFirstAndAFullQueueDropsTheNewKey) {
    KeyQueue q;
    EXPECT_TRUE(q.poll().empty());
    for (int i = 0; i < KeyQueue::capacity; ++i) EXPECT_TRUE(q.push(Key(static_cast<char>('a' + i))));
    EXPECT_FALSE(q.push(Key('!')));
    for (int i = 0; i < KeyQueue::capacity; ++i) EXPECT_EQ(q.poll(), Key(static_cast<char>('a' + i)));
    EXPECT_TRUE(q.poll().empty());
    EXPECT_TRUE(q.push(keys::left));  // wraps around
    EXPECT_EQ(q.poll(), keys::left);
}

TEST(Key, ExtendedKeysAreAZeroAndTheScanCode) {
    // The explicit length 2 is needed: built from the literal alone, a string_view would stop at
    // the leading zero and be empty.
    EXPECT_EQ(keys::left.text(), std::string_view("\0K", 2));
    EXPECT_EQ(keys::function_key(1).text(), std::string_view("\0;", 2));
    EXPECT_EQ(keys::function_key(10).text(), std::string_view("\0D", 2));
    EXPECT_EQ(keys::function_key(11).text(), std::string_view("\0\x85", 2));
    EXPECT_EQ(keys::function_key(12).text(), std::string_view("\0\x86", 2));
    EXPECT_FALSE(Key('K') == keys::left) << "compared as a whole, length included";
}

}  // namespace
}  // namespace kolmera
