// The keys that type no character, as every build's keyboard gives them.
#include <gtest/gtest.h>

#include <vector>

#include "platform/keys/typed_character.h"

namespace kolmera {
namespace {

TEST(NamedKeys, TheKeypadWithoutNumLockMovesTheCursorAsOnAPcKeyboard) {
    const struct {
        char keypad;
        Key key;
    } cases[] = {
        {'7', keys::home}, {'8', keys::up},    {'9', keys::page_up},
        {'4', keys::left}, {'5', Key()},       {'6', keys::right},
        {'1', keys::end},  {'2', keys::down},  {'3', keys::page_down},
        {'0', keys::insert}, {'.', keys::del}, {'+', Key()}, {0, Key()},
    };
    for (const auto& c : cases) EXPECT_EQ(keypad_cursor_key(c.keypad), c.key) << c.keypad;
}

struct Entry {
    int name;
    Key key;
};

TEST(NamedKeys, ABuildsTableMustGiveEachNamedKeyAndNoOther) {
    std::vector<Entry> table;
    for (const NamedKey& named : named_keys) table.push_back({0, named.key});
    table.push_back({1, keys::enter});  // a second key of the same name, as the keypad's Enter
    EXPECT_TRUE(gives_the_named_keys(table));

    std::vector<Entry> missing(table.begin() + 1, table.end());
    EXPECT_FALSE(gives_the_named_keys(missing));

    std::vector<Entry> extra = table;
    extra.push_back({2, keys::function_key(11)});
    EXPECT_FALSE(gives_the_named_keys(extra));
    extra.back().key = Key('a');
    EXPECT_FALSE(gives_the_named_keys(extra));
}

}  // namespace
}  // namespace kolmera
