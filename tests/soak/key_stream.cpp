/*
 * Types keys into a program's queue in random spells, one call for each pause. A call first starts
 * a new spell if the last has run out; a quiet spell is measured in pauses, the other kinds in
 * keys. The spell then decides whether to type now, and whether the key is drawn afresh or is the
 * one repeated through a burst. All draws come from one generator, so changing their order changes
 * the stream a seed gives.
 */
#include "key_stream.h"

#include <array>

#include "control/bound_keys.h"

namespace kolmera::soak {
namespace {

// The program's bound keys but Esc, which the stream types only at its own odds.
constexpr auto commands = [] {
    // Sized for a table that holds Esc exactly once; with no Esc in it the write past the end
    // would stop the compile.
    std::array<Key, std::size(bound_keys) - 1> chosen{};
    std::size_t n = 0;
    for (const BoundKey& bound : bound_keys)
        if (!(bound.key == keys::esc)) chosen[n++] = bound.key;
    return chosen;
}();

constexpr Key unbound[] = {
    keys::enter, keys::tab, keys::backspace, keys::home, keys::end, keys::page_up,
    keys::page_down, keys::insert, keys::del, keys::function_key(1), keys::function_key(5),
    keys::function_key(10), keys::function_key(11), keys::function_key(12),
    Key('K'), Key('M'), Key('H'), Key('P'), Key('k'), Key('a'), Key('Z'), Key('0'), Key('4'),
    Key('9'), Key('='), Key('_'), Key(','), Key('\0'), Key::extended('\0'),
};

// The stepping keys of a burst, weighted toward speed and mass.
struct Weighted {
    Key key;
    int weight;
};
constexpr Weighted burst_keys[] = {
    {keys::right, 25}, {keys::left, 15}, {Key('3'), 20}, {Key('1'), 15}, {Key('+'), 6},
    {Key('-'), 6},     {Key('2'), 6},    {Key('5'), 4},  {keys::up, 2},  {keys::down, 2},
};

}  // namespace

std::span<const Key> command_keys() { return commands; }
std::span<const Key> unbound_keys() { return unbound; }

KeyStream::KeyStream(std::uint64_t seed, long end_odds) : random_(seed), end_odds_(end_odds) {}

void KeyStream::feed(KeyQueue& keys) {
    if (pauses_left_ <= 0 && keys_left_ <= 0) begin_spell();
    switch (spell_) {
    case Spell::quiet: --pauses_left_; break;
    case Spell::typing:
        // With 2 left, two pauses pass and the third types. A gap of 0 types at every pause.
        if (until_next_-- <= 0) {
            type(keys, any_key());
            --keys_left_;
            until_next_ = std::uniform_int_distribution<long>(0, gap_)(random_);
        }
        break;
    case Spell::burst:
        if (keys.empty()) {  // one press for each poll
            type(keys, repeated_);
            --keys_left_;
        }
        break;
    case Spell::flood:
        for (; keys_left_ > 0; --keys_left_) type(keys, any_key());
        break;
    }
}

void KeyStream::begin_spell() {
    auto between = [&](long low, long high) {
        return std::uniform_int_distribution<long>(low, high)(random_);
    };
    const long pick = between(0, 99);
    if (pick < 35) {
        spell_ = Spell::quiet;
        // Half the quiet spells are short. The longest can exceed the 20001 frames of a phase at
        // the smallest dt, 0.00005, so the replay can run whole phases untouched.
        const long length = between(0, 99);
        pauses_left_ = length < 50 ? between(1, 300)
                       : length < 85 ? between(1000, 12000)
                                     : between(20000, 45000);
    } else if (pick < 65) {
        spell_ = Spell::typing;
        keys_left_ = between(1, 40);
        gap_ = between(0, 300);
        until_next_ = 0;
    } else if (pick < 95) {
        spell_ = Spell::burst;
        int total = 0;
        for (const Weighted& w : burst_keys) total += w.weight;
        // The weights sum to 101, so this is 0 to 100. 42 passes right (25) and left (15), leaving
        // 2, which is under the 20 of '3'.
        int chosen = static_cast<int>(between(0, total - 1));
        for (const Weighted& w : burst_keys) {
            if (chosen < w.weight) {
                repeated_ = w.key;
                break;
            }
            chosen -= w.weight;
        }
        keys_left_ = between(50, 400);
    } else {
        spell_ = Spell::flood;
        keys_left_ = between(10, 40);
    }
}

Key KeyStream::any_key() {
    auto between = [&](long low, long high) {
        return std::uniform_int_distribution<long>(low, high)(random_);
    };
    // One key in `end_odds_`, which must be at least 1. The rest split 45 commands, 35 unbound, 10
    // extended bytes and 10 plain bytes in 100.
    if (between(1, end_odds_) == 1) return keys::esc;
    const long pick = between(0, 99);
    if (pick < 45) return commands[between(0, std::size(commands) - 1)];
    if (pick < 80) return unbound[between(0, std::size(unbound) - 1)];
    if (pick < 90) return Key::extended(static_cast<char>(between(0, 255)));
    const char c = static_cast<char>(between(0, 255));
    return c == keys::esc.text()[0] ? Key('\x7f') : Key(c);  // Esc only at its own odds
}

void KeyStream::type(KeyQueue& keys, Key key) {
    keys.push(key);  // into a full queue it is dropped, as a keyboard drops it
    // Counts presses, including those a full queue drops.
    ++typed_;
}

}  // namespace kolmera::soak
