// The keys the program binds to a command during the replay, in the order of the key
// dispatch, which acts on these and on no other key. Every other key resumes the replay.
// Builds read this table to tell the program's keys from the rest (which default actions a
// page prevents, which buttons a touch screen shows); the soak and the fuzzer press them.
#pragma once

#include <string_view>

#include "platform/keys/key.h"

namespace kolmera {

struct BoundKey {
    Key key;                 // named in a key list as platform/options/scenario_options.h names it
    std::string_view label;  // as the intro screen names it: "LT", "3", "SPATIE", ...
    std::string_view action; // what it does, in Dutch, for a screen reader: "sneller", ...
};

inline constexpr BoundKey bound_keys[] = {
    {keys::left, "LT", "trager, deeltje 2"},
    {keys::right, "RT", "sneller, deeltje 2"},
    {keys::up, "UP", "richting met de klok mee, deeltje 2"},
    {keys::down, "DN", "richting tegen de klok in, deeltje 2"},
    {Key('1'), "1", "lichter, deeltje 2"},
    {Key('3'), "3", "zwaarder, deeltje 2"},
    {Key('2'), "2", "minder elastisch"},
    {Key('5'), "5", "meer elastisch"},
    {Key('+'), "+", "sneller afspelen"},
    {Key('-'), "-", "trager afspelen"},
    {keys::space, "SPATIE", "intro tonen"},
    {keys::esc, "ESC", "einde"},
};

constexpr bool is_bound(Key key) {
    for (const BoundKey& bound : bound_keys)
        if (bound.key == key) return true;
    return false;
}

}  // namespace kolmera
