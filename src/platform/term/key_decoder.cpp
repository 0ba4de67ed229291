#include "platform/term/key_decoder.h"

namespace kolmera {

namespace {

constexpr char esc = '\x1b';
constexpr DecodedKey waiting{};  // the bytes may go on: wait for more

DecodedKey ignored(std::size_t length) { return {Key{}, length}; }
DecodedKey cut_short(std::size_t length) { return {Key{}, length, true}; }

// "ESC [ n ~": the VT220 editing keypad and function keys, as xterm and the Linux console
// send them too (7 and 8 are rxvt's Home and End).
Key tilde_key(int number) {
    switch (number) {
        case 1: case 7: return keys::home;
        case 2: return keys::insert;
        case 3: return keys::del;
        case 4: case 8: return keys::end;
        case 5: return keys::page_up;
        case 6: return keys::page_down;
        case 11: case 12: case 13: case 14: case 15: return keys::function_key(number - 10);
        case 17: case 18: case 19: case 20: case 21: return keys::function_key(number - 11);
        case 23: case 24: return keys::function_key(number - 12);
        default: return {};
    }
}

// The last byte of a CSI or SS3 sequence for the cursor keys, Home, End and PF1 to PF4.
Key cursor_key(char final) {
    switch (final) {
        case 'A': return keys::up;
        case 'B': return keys::down;
        case 'C': return keys::right;
        case 'D': return keys::left;
        case 'H': return keys::home;
        case 'F': return keys::end;
        case 'P': case 'Q': case 'R': case 'S': return keys::function_key(1 + final - 'P');
        default: return {};
    }
}

// The last byte of a CSI sequence; `number` is its first parameter (0 when there is none).
Key csi_key(int number, char final) {
    if (final == '~') return tilde_key(number);
    if (final == 'Z') return unbound_key;  // Shift-Tab
    return cursor_key(final);
}

// The byte after "ESC O": the keys of cursor_key, and the keypad in application mode, whose
// keys are the characters printed on them.
Key ss3_key(char final) {
    if (final == 'M') return keys::enter;
    if (final == 'X') return Key('=');
    if (final >= 'j' && final <= 'y') return Key("*+,-./0123456789"[final - 'j']);
    return cursor_key(final);
}

// "ESC [" parameters, intermediates, final byte; and the Linux console's "ESC [ [ A" to "E".
DecodedKey decode_csi(std::string_view b, bool complete) {
    if (b.size() >= 3 && b[2] == '[') {
        if (b.size() == 3) return complete ? ignored(3) : waiting;
        const char c = b[3];
        if (c >= 'A' && c <= 'E') return {keys::function_key(1 + c - 'A'), 4};
        return ignored(c >= 0x40 && c <= 0x7E ? 4 : 3);
    }
    int number = 0;
    bool in_first_parameter = true;
    bool understood = true;  // no private marker, no intermediate byte
    for (std::size_t i = 2; i < b.size(); ++i) {
        if (i >= longest_sequence) return cut_short(i);
        const unsigned char c = static_cast<unsigned char>(b[i]);
        if (c >= '0' && c <= '9') {
            if (in_first_parameter && number < 1000) number = number * 10 + (c - '0');
        } else if (c == ';' || c == ':') {
            in_first_parameter = false;
        } else if (c >= 0x3C && c <= 0x3F) {
            understood = false;  // a private marker: reports, not keys
        } else if (c >= 0x20 && c <= 0x2F) {
            understood = false;
        } else if (c >= 0x40 && c <= 0x7E) {
            return {understood ? csi_key(number, static_cast<char>(c)) : Key{}, i + 1};
        } else {
            return ignored(i);  // a byte with no place in a sequence breaks it off
        }
    }
    return complete ? ignored(b.size()) : waiting;
}

// "ESC O", with the modifier digits some terminals put before the final byte.
DecodedKey decode_ss3(std::string_view b, bool complete) {
    for (std::size_t i = 2; i < b.size(); ++i) {
        if (i >= longest_sequence) return cut_short(i);
        const unsigned char c = static_cast<unsigned char>(b[i]);
        if ((c >= '0' && c <= '9') || c == ';') continue;
        if (c >= 0x40 && c <= 0x7E) return {ss3_key(static_cast<char>(c)), i + 1};
        return i == 2 ? DecodedKey{unbound_key, 2} : ignored(i);  // Alt-O, then that byte
    }
    if (!complete) return waiting;
    return b.size() == 2 ? DecodedKey{unbound_key, 2} : ignored(b.size());
}

// A lead byte and its continuation bytes: one character outside ASCII.
DecodedKey decode_utf8(std::string_view b, bool complete) {
    const unsigned char lead = static_cast<unsigned char>(b[0]);
    const std::size_t continuations = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    for (std::size_t i = 1; i <= continuations; ++i) {
        if (i == b.size()) return complete ? ignored(i) : waiting;
        if ((static_cast<unsigned char>(b[i]) & 0xC0) != 0x80) return ignored(i);
    }
    return {unbound_key, continuations + 1};
}

DecodedKey decode_escape(std::string_view b, bool complete) {
    if (b.size() == 1) return complete ? DecodedKey{keys::esc, 1} : waiting;
    if (b[1] == '[') return decode_csi(b, complete);
    if (b[1] == 'O') return decode_ss3(b, complete);
    if (b[1] == esc) return {keys::esc, 1};  // Esc pressed twice: the first one is a key
    // Alt held with another key: Esc goes before that key's own bytes.
    const DecodedKey chord = decode_key(b.substr(1), complete);
    if (chord.length == 0) return waiting;
    return {chord.key.empty() ? Key{} : unbound_key, 1 + chord.length};
}

}  // namespace

DecodedKey decode_key(std::string_view bytes, bool complete) {
    const unsigned char first = static_cast<unsigned char>(bytes[0]);
    if (first == esc) return decode_escape(bytes, complete);
    if (first == 0x7F) return {keys::backspace, 1};  // what most terminals send for Backspace
    if (first < 0x80) return {Key(static_cast<char>(first)), 1};
    if (first >= 0xC2 && first <= 0xF4) return decode_utf8(bytes, complete);
    return ignored(1);  // a byte that starts no character
}

void KeyDecoder::take(std::string_view bytes, double now, KeyQueue& keys) {
    if (bytes.empty()) return;
    held_.append(bytes);
    deadline_ = now + sequence_wait;
    decode_held(false, keys);
}

void KeyDecoder::time_passes(double now, KeyQueue& keys) {
    if (!held_.empty() && now >= deadline_) decode_held(true, keys);
}

std::optional<double> KeyDecoder::deadline() const {
    if (held_.empty()) return std::nullopt;
    return deadline_;
}

void KeyDecoder::decode_held(bool complete, KeyQueue& keys) {
    std::size_t used = 0;
    while (used < held_.size()) {
        if (skipping_rest_) {
            const unsigned char c = static_cast<unsigned char>(held_[used]);
            if (c >= 0x20 && c <= 0x3F) {  // parameters and intermediates
                ++used;
                continue;
            }
            skipping_rest_ = false;
            if (c >= 0x40 && c <= 0x7E) {  // its last byte
                ++used;
                continue;
            }
        }
        const DecodedKey decoded = decode_key(std::string_view(held_).substr(used), complete);
        if (decoded.length == 0) break;
        if (!decoded.key.empty()) keys.push(decoded.key);  // a full queue drops it, as a keyboard would
        used += decoded.length;
        skipping_rest_ = decoded.cut_short;
    }
    held_.erase(0, used);
}

}  // namespace kolmera
