// The bytes a terminal sends for key presses, turned into the program's keys.
//
// Printable characters and control characters come as the characters they are (Backspace's
// DEL as '\b'). Arrows, Home, End, PgUp, PgDn, Ins, Del and F1 to F12 are understood in the
// CSI and SS3 forms of xterm, VT220 and the Linux console, with any modifiers ignored; the
// keypad's application forms come as the characters on its keys. A non-ASCII character (in
// UTF-8) and an Alt chord come as `unbound_key`. A sequence that names no key the program
// knows is used up and ignored; a malformed one is dropped up to the byte that breaks it,
// which is then read afresh. Nothing waits for ever: a sequence is cut short after
// `longest_sequence` bytes (the rest of it skipped as it comes), and an unfinished one is
// dropped when the wait for its rest ends.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/keys/key.h"
#include "platform/keys/key_queue.h"

namespace kolmera {

// An extended key with no scan code: no command is bound to it, so the program only resumes.
inline constexpr Key unbound_key = Key::extended('\0');

struct DecodedKey {
    Key key;                 // empty when the bytes are ignored
    std::size_t length = 0;  // bytes used; 0 when they may begin a longer sequence
    bool cut_short = false;  // a sequence too long: the rest of it is still to come
};

inline constexpr std::size_t longest_sequence = 32;

// The key at the front of `bytes` (not empty). `complete` says that no more bytes are on
// their way: a lone Esc is then the Esc key and an unfinished sequence is dropped.
DecodedKey decode_key(std::string_view bytes, bool complete);

// Bytes as they arrive, keys into the queue. An Esc or the start of a sequence is held until
// the rest arrives or `sequence_wait` passes without another byte.
class KeyDecoder {
public:
    static constexpr double sequence_wait = 0.05;  // seconds

    void take(std::string_view bytes, double now, KeyQueue& keys);
    // Gives up waiting for the rest of a held sequence once its time has come.
    void time_passes(double now, KeyQueue& keys);
    // When time_passes has something to do; nothing when no bytes are held.
    std::optional<double> deadline() const;

private:
    void decode_held(bool complete, KeyQueue& keys);

    std::string held_;
    double deadline_ = 0;
    bool skipping_rest_ = false;  // of a sequence cut short
};

}  // namespace kolmera
