// The scenario's clock and keys as the programs read them and write them back: --clock,
// --keys, the page's fragment, the command and the address of the way back.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/options/scenario_options.h"

namespace kolmera {
namespace {

using Kind = ScenarioError::Kind;

// One key list shared by the tests of the list, the command, the address and the fragment, so that
// all of them must agree on the form enter,right*5,3.
const std::vector<Key> shown_example = {keys::enter, keys::right, keys::right, keys::right,
                                        keys::right, keys::right, Key('3')};

}  // namespace

// Declared outside the unnamed namespace because the test library finds it by argument-dependent
// lookup, which searches the namespace of ScenarioError and does not follow into an unnamed one.
// The text goes through PrintToString, so control characters in it are shown as escapes.
void PrintTo(const ScenarioError& e, std::ostream* os) {
    *os << "kind " << static_cast<int>(e.kind) << ", text " << testing::PrintToString(e.text);
}

namespace {

// Further digits are cut, not rounded: 86399.999 becomes 86399.99, where rounding would give
// 86400, already outside the day. The reading 0.29 guards the cutting itself, since 0.29 * 100 is
// 28.999999999999996 in double and a plain truncation would make it 0.28. A number followed by
// anything else is refused whole.
TEST(ClockOption, IsTakenToHundredthsWithinTheDay) {
    const struct {
        const char* text;
        std::optional<float> reading;
    } cases[] = {
        {"0", 0.0f},          {"1234.561", 1234.56f},  {"61000", 61000.0f},
        {"86399.999", 86399.99f}, {"0.29", 0.29f},     {"86400", std::nullopt},
        {"-0.01", std::nullopt}, {"", std::nullopt},   {"abc", std::nullopt},
        {"12abc", std::nullopt}, {"nan", std::nullopt}, {"inf", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(clock_from_text(c.text), c.reading) << c.text;
    // The length is given so that the NUL belongs to the text. A parser that works on C strings
    // would stop there and accept 100.
    EXPECT_EQ(clock_from_text(std::string("100\0", 4)), std::nullopt) << "a NUL inside";
}

TEST(ClockOption, ReadsBackWhatItWrites) {
    // Exact equality is possible because neighbouring floats just below 86400 are 1/128 apart,
    // less than a hundredth, so two decimals pick out one float. The float nearest 86399.99 is
    // 86399.9921875, and its text is still 86399.99.
    for (float reading : {0.0f, 0.29f, 1000.0f, 1234.56f, 43200.05f, 86399.99f}) {
        SCOPED_TRACE(reading);
        EXPECT_EQ(clock_from_text(clock_text(reading)), reading);
    }
    EXPECT_EQ(clock_text(1000.0f), "1000.00");
    EXPECT_EQ(clock_text(86399.99f), "86399.99");
}

// The comma has a word for its name because the character itself separates the entries of a list.
// The last two keys have no name, which key_list_name reports as an empty string.
TEST(KeyList, NamesEveryKeyItCanType) {
    const struct {
        Key key;
        const char* name;
    } cases[] = {
        {keys::left, "left"},   {keys::right, "right"},    {keys::up, "up"},     {keys::down, "down"},
        {keys::space, "space"}, {keys::esc, "esc"},        {keys::enter, "enter"}, {keys::tab, "tab"},
        {keys::backspace, "backspace"}, {keys::home, "home"}, {keys::end, "end"},
        {keys::page_up, "pgup"}, {keys::page_down, "pgdn"}, {keys::insert, "ins"}, {keys::del, "del"},
        {keys::function_key(1), "f1"}, {keys::function_key(10), "f10"},
        {keys::function_key(12), "f12"}, {Key(','), "comma"}, {Key('*'), "*"}, {Key('3'), "3"},
        {Key('+'), "+"}, {Key('~'), "~"}, {Key('\xe9'), ""}, {Key::extended('\0'), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(key_list_name(c.key), c.name);
        // A key without a name can only be checked in the writing direction.
        if (*c.name == '\0') continue;
        bool dropped = false;
        // The second build is used because it keeps every key in the table, while the first would
        // drop f12.
        EXPECT_EQ(key_named(c.name, BuildKind::second, dropped), c.key);
    }
}

// Only neighbours that are equal are folded, so left,right,left stays as it is. In **2 the first
// star is the key and the last one starts the count, so the reader must split an entry at its last
// star.
TEST(KeyList, FoldsRepeatsAndReadsBackAsTheSameKeys) {
    const struct {
        std::vector<Key> keys;
        const char* list;
    } cases[] = {
        {shown_example, "enter,right*5,3"},
        {{Key('*'), Key('*'), Key(','), Key('3'), Key('3')}, "**2,comma,3*2"},
        {{keys::left, keys::right, keys::left}, "left,right,left"},
        {{Key('\xe9'), Key('5')}, "5"},  // a key with no name is left out
        {{}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.list);
        EXPECT_EQ(key_list_text(c.keys), c.list);
        if (*c.list == '\0') continue;
        std::vector<Key> read;
        EXPECT_EQ(read_key_list(c.list, BuildKind::first, read), std::nullopt);
        // The expected keys leave out those without a name, as the written list did, so the row
        // with the byte e9 reads back as the key 5 alone.
        std::vector<Key> named;
        for (const Key& k : c.keys)
            if (!key_list_name(k).empty()) named.push_back(k);
        EXPECT_EQ(read, named);
    }
}

// Dropping is silent: the list is still accepted, and the keys around the dropped ones keep their
// order.
TEST(KeyList, TheFirstBuildDropsF11AndF12) {
    std::vector<Key> first, second;
    EXPECT_EQ(read_key_list("f11,3,f12", BuildKind::first, first), std::nullopt);
    EXPECT_EQ(read_key_list("f11,3,f12", BuildKind::second, second), std::nullopt);
    EXPECT_EQ(first, std::vector<Key>{Key('3')});
    EXPECT_EQ(second, (std::vector<Key>{keys::function_key(11), Key('3'), keys::function_key(12)}));
}

TEST(KeyList, NamesTheKindOfFaultAndTheTextAtFault) {
    // The text at fault is the entry alone, as 3*x out of left,3*x, and it is kept as typed with
    // its case and its control characters. An empty entry, even after a last comma, is an unknown
    // key with an empty text. The most keys are a million: 999999 and one more are accepted,
    // 999999 and two are not, and the entry that crosses the limit is the one named. Dropped keys
    // do not count towards it.
    const struct {
        const char* list;
        BuildKind build;
        std::optional<ScenarioError> error;
    } cases[] = {
        {"enter,blah", BuildKind::first, ScenarioError{Kind::unknown_key, "blah"}},
        {",", BuildKind::first, ScenarioError{Kind::unknown_key, ""}},
        {"enter,", BuildKind::first, ScenarioError{Kind::unknown_key, ""}},
        {"f13", BuildKind::second, ScenarioError{Kind::unknown_key, "f13"}},
        {"f0", BuildKind::second, ScenarioError{Kind::unknown_key, "f0"}},
        {"Enter", BuildKind::first, ScenarioError{Kind::unknown_key, "Enter"}},
        {"\xc3\xa9", BuildKind::first, ScenarioError{Kind::unknown_key, "\xc3\xa9"}},
        {"\x1b]0;X\a", BuildKind::first, ScenarioError{Kind::unknown_key, "\x1b]0;X\a"}},
        {"3*0", BuildKind::first, ScenarioError{Kind::bad_count, "3*0"}},
        {"left,3*x", BuildKind::first, ScenarioError{Kind::bad_count, "3*x"}},
        {"enter*", BuildKind::first, ScenarioError{Kind::bad_count, "enter*"}},
        {"3*-1", BuildKind::first, ScenarioError{Kind::bad_count, "3*-1"}},
        {"3*1000000000", BuildKind::first, ScenarioError{Kind::bad_count, "3*1000000000"}},
        {"blah*0", BuildKind::first, ScenarioError{Kind::bad_count, "blah*0"}},  // the count is read first
        {"x*999999,y*2,z", BuildKind::first, ScenarioError{Kind::too_many_keys, "y*2"}},
        {"x*999999,y", BuildKind::first, std::nullopt},
        {"f11*1000001", BuildKind::first, std::nullopt},  // dropped: no key is typed
        {"f11*1000001", BuildKind::second, ScenarioError{Kind::too_many_keys, "f11*1000001"}},
    };
    for (const auto& c : cases) {
        // Some lists hold escape and bell characters, which are printed in escaped form and so
        // cannot act on the terminal.
        SCOPED_TRACE(testing::PrintToString(c.list));
        std::vector<Key> keys;
        EXPECT_EQ(read_key_list(c.list, c.build, keys), c.error);
    }
}

TEST(WayBack, TheCommandQuotesItsKeysForTheShell) {
    // The quotes keep the shell from expanding the star of a repeat as a file pattern.
    EXPECT_EQ(scenario_command("kolmera", 1000.0f, shown_example),
              "kolmera --clock 1000.00 --keys 'enter,right*5,3'");
    // Without keys the option is left out altogether and no empty pair of quotes is written.
    EXPECT_EQ(scenario_command("kolmera-term", 0.5f, {}), "kolmera-term --clock 0.50");
    // A quote cannot stand inside single quotes, so it closes them, adds an escaped quote and
    // opens them again. The dollar needs nothing more, as single quotes keep it literal.
    EXPECT_EQ(scenario_command("kolmera", 12.0f, {keys::enter, Key('\''), Key('$')}),
              "kolmera --clock 12.00 --keys 'enter,'\\'',$'");
}

TEST(WayBack, TheAddressEscapesWhatAFragmentSeparates) {
    // The comma and the star of the key list stay readable, since neither separates anything in a
    // fragment.
    EXPECT_EQ(scenario_address("kolmera.html", 61000.0f, shown_example),
              "kolmera.html#clock=61000.00&keys=enter,right*5,3");
    EXPECT_EQ(scenario_address("kolmera.html", 5.0f, {}), "kolmera.html#clock=5.00");
    // The ampersand divides the pairs, the equals sign divides name from value, the percent sign
    // starts an escape and the hash starts a fragment. The plus is escaped as well, though
    // read_fragment takes a bare one as the key, because form decoding elsewhere turns it into a
    // space.
    EXPECT_EQ(scenario_fragment(5.0f, {keys::enter, Key('+'), Key('&'), Key('#'), Key('%'), Key('=')}),
              "clock=5.00&keys=enter,%2B,%26,%23,%25,%3D");
}

struct FragmentCase {
    const char* name;
    const char* fragment;
    // Empty when the fragment gives no clock, which differs from a clock of 0.
    std::optional<float> clock;
    std::vector<Key> keys;
    std::optional<ScenarioError> error = std::nullopt;
};
void PrintTo(const FragmentCase& c, std::ostream* os) { *os << c.fragment; }

class Fragment : public testing::TestWithParam<FragmentCase> {};

// All three results are checked in every case, so a fragment with an error must also leave the
// options empty. In clock=5&keys=enter,blah neither the valid clock nor the valid enter may come
// through.
TEST_P(Fragment, ReadsLikeTheOptions) {
    const FragmentReading reading = read_fragment(GetParam().fragment);
    EXPECT_EQ(reading.error, GetParam().error);
    EXPECT_EQ(reading.options.clock, GetParam().clock);
    EXPECT_EQ(reading.options.keys, GetParam().keys);
}

// Each pair is decoded before it is read: %2B%2Cspace becomes +,space, and its decoded comma
// separates two keys. Errors found after decoding therefore name the decoded text, as 12x for
// %31%32x, while a broken escape names the whole pair as it stood. Names other than clock and keys
// are ignored, with or without a value, and f11 is dropped as in the first build.
INSTANTIATE_TEST_SUITE_P(
    Cases, Fragment,
    testing::Values(
        FragmentCase{"clock_and_keys", "clock=61000&keys=enter,right*5,3", 61000.0f, shown_example},
        FragmentCase{"plus_is_the_key_plus", "keys=enter,+", std::nullopt, {keys::enter, Key('+')}},
        FragmentCase{"escapes_decoded", "cl%6Fck=1.5&keys=%2B%2Cspace", 1.5f, {Key('+'), keys::space}},
        FragmentCase{"others_ignored", "utm=x&&clock=7&zoom", 7.0f, {}},
        FragmentCase{"empty", "", std::nullopt, {}},
        FragmentCase{"no_f11_in_the_page", "keys=f11,2", std::nullopt, {Key('2')}},
        FragmentCase{"clock_outside_the_day", "clock=86400", std::nullopt, {}, ScenarioError{Kind::bad_clock, "86400"}},
        FragmentCase{"unknown_key", "clock=5&keys=enter,blah", std::nullopt, {}, ScenarioError{Kind::unknown_key, "blah"}},
        FragmentCase{"broken_escape", "keys=%2", std::nullopt, {}, ScenarioError{Kind::bad_escape, "keys=%2"}},
        FragmentCase{"escape_of_no_hex", "keys=%zz", std::nullopt, {}, ScenarioError{Kind::bad_escape, "keys=%zz"}},
        FragmentCase{"space_is_no_plus", "keys=enter,%20", std::nullopt, {}, ScenarioError{Kind::unknown_key, " "}},
        FragmentCase{"clock_decoded_then_read", "clock=%31%32x", std::nullopt, {}, ScenarioError{Kind::bad_clock, "12x"}},
        FragmentCase{"count_of_no_digits", "keys=3*%33x", std::nullopt, {}, ScenarioError{Kind::bad_count, "3*3x"}},
        FragmentCase{"past_the_most_keys", "keys=x*999999,y*2", std::nullopt, {}, ScenarioError{Kind::too_many_keys, "y*2"}},
        FragmentCase{"escape_in_a_name", "cl%G0ck=5", std::nullopt, {}, ScenarioError{Kind::bad_escape, "cl%G0ck=5"}},
        FragmentCase{"a_control_character", "keys=%1B]0;X%07", std::nullopt, {}, ScenarioError{Kind::unknown_key, "\x1b]0;X\a"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kolmera
