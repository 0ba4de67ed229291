#include <gtest/gtest.h>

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
    push_typed_text(queue, "\xc3\xa9");  // an accented letter is not the program's
    push_typed_text(queue, "");
    ASSERT_EQ(queue.size(), 4);
    for (char c : {'3', '+', '-', ' '}) EXPECT_EQ(queue.poll(), Key(c));
}

}  // namespace
}  // namespace kolmera
