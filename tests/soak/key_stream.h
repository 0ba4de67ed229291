// A seeded random stream of key presses for a long unattended run: every key the program
// acts on, keys bound to nothing and byte values no keyboard sends, in spells of quiet,
// of typing, of floods that overrun the key queue, and of hundreds of presses of one
// stepping key in a row that drive particle 2, e and dt to their limits and hold them there.
#pragma once

#include <cstdint>
#include <random>
#include <span>

#include "platform/keys/key_queue.h"

namespace kolmera::soak {

// The keys the program acts on during the replay, but Esc (control/bound_keys.h).
std::span<const Key> command_keys();
// Keys it knows and binds to nothing: the other extended keys, letters, digits, controls.
std::span<const Key> unbound_keys();

class KeyStream {
public:
    // `end_odds`: one key in about so many is Esc, which ends the program.
    KeyStream(std::uint64_t seed, long end_odds);

    // Called at every pause of the program: types whatever the stream holds for it.
    void feed(KeyQueue& keys);
    long keys_typed() const { return typed_; }

private:
    enum class Spell { quiet, typing, burst, flood };
    void begin_spell();
    Key any_key();
    void type(KeyQueue& keys, Key key);

    std::mt19937_64 random_;
    long end_odds_;
    Spell spell_ = Spell::quiet;
    long pauses_left_ = 0;  // of the spell
    long keys_left_ = 0;
    long gap_ = 0;          // pauses between typed keys
    long until_next_ = 0;
    Key repeated_;
    long typed_ = 0;
};

}  // namespace kolmera::soak
