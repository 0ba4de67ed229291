#include <gtest/gtest.h>

#include "control/bound_keys.h"
#include "platform/sdl/desktop_keys.h"

namespace kolmera {
namespace {

struct PressCase {
    SDL_Keycode code;
    bool num_lock;
    Key key;
};

TEST(KeyTranslation, KeysThatTypeNoCharacterBecomeTheProgramsKeyStrings) {
    const PressCase cases[] = {
        {SDLK_LEFT, false, keys::left},        {SDLK_RIGHT, true, keys::right},
        {SDLK_UP, false, keys::up},            {SDLK_DOWN, false, keys::down},
        {SDLK_ESCAPE, false, keys::esc},       {SDLK_RETURN, false, keys::enter},
        {SDLK_KP_ENTER, true, keys::enter},    {SDLK_TAB, false, keys::tab},
        {SDLK_BACKSPACE, false, keys::backspace}, {SDLK_HOME, false, keys::home},
        {SDLK_END, false, keys::end},          {SDLK_PAGEUP, false, keys::page_up},
        {SDLK_PAGEDOWN, false, keys::page_down}, {SDLK_INSERT, false, keys::insert},
        {SDLK_DELETE, false, keys::del},       {SDLK_F1, false, keys::function_key(1)},
        {SDLK_F10, false, keys::function_key(10)},
        // The keypad without Num Lock moves the cursor; with it, text input brings digits.
        {SDLK_KP_4, false, keys::left},        {SDLK_KP_8, false, keys::up},
        {SDLK_KP_PERIOD, false, keys::del},    {SDLK_KP_4, true, Key()},
        // Characters come from text input, never twice; F11 and F12 never reach the program.
        {SDLK_3, false, Key()},                {SDLK_SPACE, false, Key()},
        {SDLK_PLUS, false, Key()},             {SDLK_F11, false, Key()},
        {SDLK_F12, false, Key()},              {SDLK_LSHIFT, false, Key()},
        {SDLK_PRINTSCREEN, false, Key()},
    };
    for (const PressCase& c : cases) {
        SCOPED_TRACE(SDL_GetKeyName(c.code));
        EXPECT_EQ(key_from_press(c.code, c.num_lock), c.key);
    }
}

TEST(KeyTranslation, TypedTextQueuesEachPrintableCharacter) {
    KeyQueue queue;
    push_typed_text(queue, "3+- ");
    push_typed_text(queue, "");
    push_typed_text(queue, "\t\x7f");  // control characters come as key presses, if at all
    ASSERT_EQ(queue.size(), 4);
    for (char c : {'3', '+', '-', ' '}) EXPECT_EQ(queue.poll(), Key(c));
}

TEST(KeyTranslation, CharactersOutsideAsciiAreKeysBoundToNothing) {
    // The unshifted digit row of a Belgian keyboard, then a euro sign and a character of
    // four bytes: one key each, none of them a command.
    KeyQueue queue;
    push_typed_text(queue, "&\xc3\xa9\"'(\xc2\xa7\xc3\xa8!\xc3\xa7\xc3\xa0\xc2\xb2");
    push_typed_text(queue, "\xe2\x82\xac\xf0\x9f\x99\x82");
    ASSERT_EQ(queue.size(), 13);
    const Key expected[] = {Key('&'), Key('\xe9'), Key('"'),    Key('\''), Key('('),
                            Key('\xa7'), Key('\xe8'), Key('!'), Key('\xe7'), Key('\xe0'),
                            Key('\xb2'), Key('?'),  Key('?')};
    for (const Key& key : expected) {
        const Key typed = queue.poll();
        EXPECT_EQ(typed, key);
        EXPECT_FALSE(is_bound(typed));
    }
}

}  // namespace
}  // namespace kolmera
