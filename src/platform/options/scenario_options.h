// A scenario as it travels between the programs: the clock's first reading and the keys
// typed after start. The snapshot tool, the desktop and terminal programs (`--clock SECONDS`,
// `--keys LIST`) and the page's address (`#clock=SECONDS&keys=LIST`) read it here, in one
// syntax, and the way back to a scenario (a command, an address) is written here in the same.
//
// A key list is comma-separated key names: left right up down space esc enter tab backspace
// home end pgup pgdn ins del f1..f12 comma, or one printable character; NAME*N types it N
// times. F11 and F12 exist only in the second build: the first build drops them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/keys/key.h"
#include "platform/options/build_kind.h"

namespace kolmera {

struct ScenarioOptions {
    std::optional<float> clock;  // the first reading; the time of day when absent
    std::vector<Key> keys;       // typed after start
};

inline constexpr long most_listed_keys = 1000000;

// What is wrong with a clock, a key list or a fragment: the kind, and the text that is
// wrong, as it was given. Each build words it in its own language.
struct ScenarioError {
    enum class Kind {
        bad_clock,      // text: the clock
        unknown_key,    // text: the key name
        bad_count,      // text: the list item, NAME*N
        too_many_keys,  // text: the list item that goes past most_listed_keys
        bad_escape,     // text: the fragment's parameter with the broken %-escape
    };
    Kind kind;
    std::string text;
    bool operator==(const ScenarioError&) const = default;
};

// A count of 1 to 999999999 in plain decimal digits (NAME*N, and the snapshot tool's --at N).
std::optional<long> count_from_text(std::string_view text);

// SECONDS, 0 <= SECONDS < 86400, taken to hundredths as the clock reads; nothing when bad.
std::optional<float> clock_from_text(std::string_view text);

// Appends the keys of `list` to `keys`. Returns what is wrong, or nothing when the list is
// right (then `keys` holds at most most_listed_keys).
std::optional<ScenarioError> read_key_list(std::string_view list, BuildKind build, std::vector<Key>& keys);

// A key name of a list as the key it types; nothing for an unknown name. `dropped` tells
// that the build has no such key (F11 and F12 in the first build).
std::optional<Key> key_named(std::string_view name, BuildKind build, bool& dropped);

// The name a list gives `key`, empty for a key no list can type (a character outside
// printable ASCII, an extended key of no name).
std::string key_list_name(Key key);

// The keys in list syntax, repeats folded as NAME*N; keys without a name are left out.
std::string key_list_text(const std::vector<Key>& keys);

// The clock reading as --clock takes it back: "1000.00".
std::string clock_text(float clock);

// The command that opens the scenario again, quoted for a POSIX shell where it has to be:
// `kolmera --clock 1000.00 --keys 'enter,right*5,3'`; no --keys when there are no keys.
std::string scenario_command(std::string_view program, float clock, const std::vector<Key>& keys);

// The page's fragment for the scenario, without the '#': `clock=1000.00&keys=enter,right*5,3`.
std::string scenario_fragment(float clock, const std::vector<Key>& keys);

// The page's address for the scenario: `kolmera.html#clock=1000.00&keys=enter,right*5,3`.
std::string scenario_address(std::string_view page, float clock, const std::vector<Key>& keys);

struct FragmentReading {
    ScenarioOptions options;
    std::optional<ScenarioError> error;  // nothing when the fragment is right
};

// The page's fragment, without the '#': parameters split on '&' and '=', %XX decoded and
// nothing else ('+' is the key "+"), `clock` and `keys` read as the options read them,
// other parameters ignored. The page runs the first build.
FragmentReading read_fragment(std::string_view fragment);

}  // namespace kolmera
