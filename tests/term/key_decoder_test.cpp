/*
 * Feeds terminal bytes to a decoder and compares the keys it puts on a queue with those expected.
 * A table covers the forms in which keys arrive: each case gets a fresh decoder, its bytes in one
 * piece and then a long pause. The tests after it split the bytes and choose the times themselves.
 * Time is only a number of seconds passed with each call, so no test sleeps. Keys are compared as
 * readable text, which shows in a failure what was decoded.
 */
#include "platform/term/key_decoder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kolmera {
namespace {

// An empty key from poll means the queue has run out, so a key with empty text would cut the list
// short. The cases that expect unbound_key rely on it not being empty.
std::vector<Key> drain(KeyQueue& queue) {
    std::vector<Key> keys;
    for (Key key = queue.poll(); !key.empty(); key = queue.poll()) keys.push_back(key);
    return keys;
}

// The keys of bytes that arrive together, followed by a pause.
std::vector<Key> keys_from(std::string_view bytes) {
    KeyQueue queue;
    KeyDecoder decoder;
    decoder.take(bytes, 0.0, queue);
    // One second is far beyond the sequence wait, so bytes still held must now become a key or be
    // dropped.
    decoder.time_passes(1.0, queue);
    EXPECT_FALSE(decoder.deadline()) << "nothing may stay held after the wait";
    return drain(queue);
}

// Brackets keep the keys apart: '+' then '3' gives [+][3], and byte 1 gives [\x01]. A space is
// escaped too, since the plain range starts at 0x21.
std::string shown(const std::vector<Key>& keys) {
    std::string text;
    for (const Key& key : keys) {
        text += '[';
        // Taken as unsigned, a byte such as 0xc3 prints as \xc3 and not sign-extended to
        // \xffffffc3.
        for (unsigned char c : key.text()) {
            if (c >= 0x21 && c <= 0x7E) {
                text += static_cast<char>(c);
            } else {
                char hex[8];
                std::snprintf(hex, sizeof hex, "\\x%02x", c);
                text += hex;
            }
        }
        text += ']';
    }
    return text;
}

// `bytes` is built from a literal up to its first zero byte, so a case containing NUL would need
// an explicit length.
struct Case {
    const char* what;
    std::string bytes;
    std::vector<Key> keys;
};

const Key f(int n) { return keys::function_key(n); }

// Modifiers are dropped from known keys, and Alt chords or characters outside ASCII give one
// unbound_key each, but unknown sequences give nothing. Some literals are split because a hex
// escape takes in all hex digits that follow: "\xa93" would be a single escape.
const Case cases[] = {
    {"printable characters", "+3a ", {Key('+'), Key('3'), Key('a'), keys::space}},
    {"Enter, Tab, Ctrl-A", "\r\t\x01", {keys::enter, keys::tab, Key('\x01')}},
    {"Backspace as DEL and as BS", "\x7f\b", {keys::backspace, keys::backspace}},
    {"a lone Esc", "\x1b", {keys::esc}},
    {"Esc twice", "\x1b\x1b", {keys::esc, keys::esc}},
    {"arrows, CSI", "\x1b[A\x1b[B\x1b[C\x1b[D", {keys::up, keys::down, keys::right, keys::left}},
    {"arrows, SS3", "\x1bOA\x1bOB\x1bOC\x1bOD", {keys::up, keys::down, keys::right, keys::left}},
    {"arrows with modifiers", "\x1b[1;2A\x1b[1;5D\x1bO2C", {keys::up, keys::left, keys::right}},
    {"Home and End, xterm", "\x1b[H\x1b[F\x1bOH\x1bOF", {keys::home, keys::end, keys::home, keys::end}},
    {"Home and End, VT220 and rxvt", "\x1b[1~\x1b[4~\x1b[7~\x1b[8~", {keys::home, keys::end, keys::home, keys::end}},
    {"Ins, Del, PgUp, PgDn", "\x1b[2~\x1b[3~\x1b[5~\x1b[6~", {keys::insert, keys::del, keys::page_up, keys::page_down}},
    {"F1 to F4, xterm", "\x1bOP\x1bOQ\x1bOR\x1bOS", {f(1), f(2), f(3), f(4)}},
    {"F1 to F4, VT220", "\x1b[11~\x1b[12~\x1b[13~\x1b[14~", {f(1), f(2), f(3), f(4)}},
    {"F1 to F5, Linux console", "\x1b[[A\x1b[[B\x1b[[C\x1b[[D\x1b[[E", {f(1), f(2), f(3), f(4), f(5)}},
    {"F5 to F12", "\x1b[15~\x1b[17~\x1b[18~\x1b[19~\x1b[20~\x1b[21~\x1b[23~\x1b[24~",
     {f(5), f(6), f(7), f(8), f(9), f(10), f(11), f(12)}},
    {"function keys with modifiers", "\x1b[1;2P\x1b[15;5~\x1b[24;2~", {f(1), f(5), f(12)}},
    {"the keypad in application mode", "\x1bOk\x1bOm\x1bOq\x1bOs\x1bOM", {Key('+'), Key('-'), Key('1'), Key('3'), keys::enter}},
    {"characters outside ASCII", "\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80", {unbound_key, unbound_key, unbound_key}},
    {"ASCII around a UTF-8 character", "a\xc3\xa9" "3", {Key('a'), unbound_key, Key('3')}},
    {"Alt chords", "\x1bx\x1b\r\x1b\xc3\xa9", {unbound_key, unbound_key, unbound_key}},
    {"Shift-Tab", "\x1b[Z", {unbound_key}},
    {"unknown sequences", "\x1b[99~\x1b[?1;2c\x1b[200~\x1bOz\x1b[[Z\x1b[1 q", {}},
    {"bytes that start no character", "\x80\xbf\xc0\xff", {}},
    {"a broken UTF-8 character", "\xc3" "a\xe2\x82" "b", {Key('a'), Key('b')}},
    {"a sequence broken by a control byte", "\x1b[1\x01", {Key('\x01')}},
    {"a sequence broken by Esc", "\x1b[1\x1b[A", {keys::up}},
    {"an unfinished sequence", "\x1b[1;", {}},
    {"an unfinished Linux console key", "\x1b[[", {}},
    {"an unfinished SS3 is Alt-O", "\x1bO", {unbound_key}},
    {"an unfinished character", "\xe2\x82", {}},
    {"a sequence too long is cut short", "\x1b[" + std::string(40, ';') + "A3", {Key('3')}},
    {"several keys at once", "\x1b[A\x1b[B+-", {keys::up, keys::down, Key('+'), Key('-')}},
};

TEST(KeyDecoder, DecodesTheKeysOfTheTerminalsForms) {
    for (const Case& c : cases) EXPECT_EQ(shown(keys_from(c.bytes)), shown(c.keys)) << c.what;
}

// Bytes taken at the times the test gives.
struct Decoding : testing::Test {
    KeyQueue queue;
    KeyDecoder decoder;
};

TEST_F(Decoding, KnownSequencesNeedNoWait) {
    decoder.take("\x1b[A", 0.0, queue);
    EXPECT_EQ(shown(drain(queue)), shown({keys::up}));
    EXPECT_FALSE(decoder.deadline());
}

TEST_F(Decoding, ALoneEscIsAKeyOnlyOnceTheWaitHasPassed) {
    decoder.take("\x1b", 10.0, queue);
    ASSERT_TRUE(decoder.deadline());
    EXPECT_DOUBLE_EQ(*decoder.deadline(), 10.0 + KeyDecoder::sequence_wait);
    // 10.049 is just before the deadline and 10.05 is on it, so the Esc is released at the
    // deadline itself. Until then it could still be the start of a longer sequence.
    decoder.time_passes(10.049, queue);
    EXPECT_TRUE(queue.empty());
    decoder.time_passes(10.05, queue);
    EXPECT_EQ(shown(drain(queue)), shown({keys::esc}));
}

TEST_F(Decoding, ASequenceSplitOverSeveralReadsIsOneKey) {
    decoder.take("\x1b", 0.0, queue);
    decoder.time_passes(0.03, queue);
    decoder.take("[", 0.03, queue);
    // The '[' at 0.03 moved the deadline to 0.08. Counted from the Esc it would have been 0.05,
    // and the sequence would have been given up here.
    decoder.time_passes(0.07, queue);  // the wait runs from the last byte
    decoder.take("2", 0.07, queue);
    decoder.take("4~", 0.1, queue);
    EXPECT_EQ(shown(drain(queue)), shown({f(12)}));
}

TEST_F(Decoding, AfterAnUnfinishedSequenceIsDroppedTheNextKeysCome) {
    decoder.take("\x1b[1", 0.0, queue);
    // The deadline was 0.05, so the held bytes go without a key. Were they kept, the '3' would
    // only lengthen the sequence to "\x1b[13".
    decoder.time_passes(0.2, queue);
    decoder.take("3", 0.3, queue);
    EXPECT_EQ(shown(drain(queue)), shown({Key('3')}));
}

TEST_F(Decoding, EndlessGarbageNeverHoldsMoreThanASequence) {
    decoder.take("\x1b[", 0.0, queue);
    for (int i = 0; i < 10000; ++i) {
        decoder.take(";", 0.0, queue);
        // Time stands still in the loop, so the wait cannot clear the sequence. Semicolons beyond
        // the longest sequence must be swallowed, not come out as keys.
        decoder.time_passes(0.0, queue);
    }
    decoder.time_passes(1.0, queue);
    EXPECT_FALSE(decoder.deadline());
    EXPECT_TRUE(queue.empty());
}

}  // namespace
}  // namespace kolmera
