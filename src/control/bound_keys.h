// The keys the program binds to a command during the replay, in the order of the key
// dispatch, which acts on these and on no other key. Every other key resumes the replay.
// Builds read this table to tell the program's keys from the rest (which default actions a
// page prevents, which buttons a touch screen shows); the soak and the fuzzer press them.
#pragma once

#include <string_view>

#include "platform/key.h"

namespace kolmera {

struct BoundKey {
    Key key;
    std::string_view name;   // as a key list names it: "left", "3", "space", ...
    std::string_view label;  // as the intro screen names it: "LT", "3", "SPATIE", ...
};

inline constexpr BoundKey bound_keys[] = {
    {keys::left, "left", "LT"},   {keys::right, "right", "RT"}, {keys::up, "up", "UP"},
    {keys::down, "down", "DN"},   {Key('1'), "1", "1"},         {Key('3'), "3", "3"},
    {Key('2'), "2", "2"},         {Key('5'), "5", "5"},         {Key('+'), "+", "+"},
    {Key('-'), "-", "-"},         {keys::space, "space", "SPATIE"}, {keys::esc, "esc", "ESC"},
};

constexpr bool is_bound(Key key) {
    for (const BoundKey& bound : bound_keys)
        if (bound.key == key) return true;
    return false;
}

}  // namespace kolmera
