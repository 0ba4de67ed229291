/*
 * Reads scenarios from text and writes them back in the same syntax. On the way in,
 * read_fragment() splits and decodes a fragment, then hands its values to clock_from_text() and
 * read_key_list(), which resolves names through key_named(). On the way out, the command and the
 * fragment are both built from clock_text() and key_list_text() and differ in how they protect the
 * list: shell quotes or percent escapes. A change to the syntax on one side needs its match on the
 * other.
 */
#include "platform/options/scenario_options.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace kolmera {

namespace {

// Searched by name when reading and by key when writing, both before single characters are tried.
// Comma and space need names because a comma separates items and a space is outside the accepted
// character range.
constexpr std::pair<std::string_view, Key> named_keys[] = {
    {"left", keys::left},   {"right", keys::right},         {"up", keys::up},
    {"down", keys::down},   {"space", keys::space},         {"esc", keys::esc},
    {"enter", keys::enter}, {"tab", keys::tab},             {"backspace", keys::backspace},
    {"home", keys::home},   {"end", keys::end},             {"pgup", keys::page_up},
    {"pgdn", keys::page_down}, {"ins", keys::insert},       {"del", keys::del},
    {"comma", Key(',')},
};

std::string quoted(std::string_view text) {
    std::string out = "'";
    for (char c : text) {
        // A single quote cannot stand inside single quotes, so it closes them, adds an escaped
        // quote and reopens: a'b becomes 'a'\''b'.
        if (c == '\'') out += "'\\''";
        else out += c;
    }
    return out + "'";
}

// Leaves the characters a fragment may hold as they are, and the separators escaped; '+' too,
// for whoever reads the address as a form would.
std::string percent_encoded(std::string_view text) {
    static constexpr std::string_view plain = "-._~!$'()*,;:@/?";
    std::string out;
    for (char c : text) {
        // Unsigned, so that a byte above 127 still gives hex indices from 0 to 15; '+' is 0x2B and
        // becomes %2B.
        const auto byte = static_cast<unsigned char>(c);
        const bool alphanumeric = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (alphanumeric || plain.find(c) != std::string_view::npos) {
            out += c;
        } else {
            static constexpr char hex[] = "0123456789ABCDEF";
            out += {'%', hex[byte >> 4], hex[byte & 0xF]};
        }
    }
    return out;
}

int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::optional<std::string> percent_decoded(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out += text[i];
            continue;
        }
        // Both digits must lie inside the text: "%2B" passes with 2 < 3, "%2" fails with 2 < 2,
        // and one bad escape refuses the whole text.
        const bool two_follow = i + 2 < text.size();
        const int high = two_follow ? hex_digit(text[i + 1]) : -1;
        const int low = two_follow ? hex_digit(text[i + 2]) : -1;
        if (high < 0 || low < 0) return std::nullopt;
        out += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return out;
}

}  // namespace

std::optional<long> count_from_text(std::string_view text) {
    // Nine digits at most keep the number within a 32-bit long, so strtol cannot overflow. Leading
    // zeros count towards the nine.
    if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    const long n = std::strtol(std::string(text).c_str(), nullptr, 10);
    if (n < 1) return std::nullopt;
    return n;
}

std::optional<float> clock_from_text(std::string_view text) {
    // Plain decimal digits, read by hand: a general number parser would bring its long
    // double arithmetic into the page.
    const std::size_t point = std::min(text.find('.'), text.size());
    const std::string_view whole = text.substr(0, point);
    // Without a point, point + 1 would lie past the end and substr would throw, hence the bound.
    const std::string_view fraction = text.substr(std::min(point + 1, text.size()));
    const auto digits = [](std::string_view part) {
        return part.find_first_not_of("0123456789") == std::string_view::npos;
    };
    // "5." and ".5" pass, as an empty part counts as digits; an empty text and a lone point do
    // not.
    if (whole.size() + fraction.size() == 0 || !digits(whole) || !digits(fraction)) return std::nullopt;
    long seconds = 0;
    for (char c : whole) {
        seconds = seconds * 10 + (c - '0');
        // Checked at each digit, so that a long number is refused before it can overflow.
        if (seconds >= 86400) return std::nullopt;
    }
    // Taken to hundredths, as the clock reads.
    long hundredths = seconds * 100;
    // Further digits are cut, not rounded: "12.345" gives 1200 + 30 + 4 = 1234, so 12.34.
    if (fraction.size() >= 1) hundredths += (fraction[0] - '0') * 10;
    if (fraction.size() >= 2) hundredths += fraction[1] - '0';
    return static_cast<float>(static_cast<double>(hundredths) / 100.0);
}

std::optional<Key> key_named(std::string_view name, BuildKind build, bool& dropped) {
    dropped = false;
    for (const auto& [text, key] : named_keys)
        if (name == text) return key;
    // A lone "f" is the character; "f13" falls through and, longer than one character, ends up
    // unknown.
    if (name.size() >= 2 && name[0] == 'f') {
        const auto n = count_from_text(name.substr(1));
        if (n && *n <= 12) {
            // The key is still returned, so the caller can tell a dropped key from an unknown
            // name.
            if (*n >= 11 && !reads_f11_and_f12(build)) dropped = true;
            return keys::function_key(static_cast<int>(*n));
        }
    }
    if (name.size() == 1 && name[0] > ' ' && name[0] <= '~') return Key(name[0]);
    return std::nullopt;
}

std::optional<ScenarioError> read_key_list(std::string_view list, BuildKind build, std::vector<Key>& keys) {
    using Kind = ScenarioError::Kind;
    std::size_t from = 0;
    for (;;) {
        const std::size_t comma = std::min(list.find(',', from), list.size());
        const std::string_view item = list.substr(from, comma - from);
        std::string_view name = item;
        long repeat = 1;
        const std::size_t star = item.rfind('*');
        // The last star marks a count unless it starts the item: "*" is the star key, "**3" types
        // it three times, and "a*" has a bad count.
        if (star != std::string_view::npos && star > 0) {
            const auto n = count_from_text(item.substr(star + 1));
            if (!n) return ScenarioError{Kind::bad_count, std::string(item)};
            name = item.substr(0, star);
            repeat = *n;
        }
        bool dropped = false;
        const auto key = key_named(name, build, dropped);
        if (!key) return ScenarioError{Kind::unknown_key, std::string(name)};
        if (!dropped) {
            // Checked before inserting, so a huge count allocates nothing; keys the caller already
            // had count too.
            if (static_cast<long>(keys.size()) + repeat > most_listed_keys)
                return ScenarioError{Kind::too_many_keys, std::string(item)};
            keys.insert(keys.end(), static_cast<std::size_t>(repeat), *key);
        }
        // A trailing comma leaves one more, empty item, which is refused as an unknown key.
        if (comma == list.size()) return std::nullopt;
        from = comma + 1;
    }
}

std::string key_list_name(Key key) {
    for (const auto& [text, named] : named_keys)
        if (key == named) return std::string(text);
    for (int n = 1; n <= 12; ++n)
        if (key == keys::function_key(n)) return "f" + std::to_string(n);
    const std::string_view text = key.text();
    if (text.size() == 1 && text[0] > ' ' && text[0] <= '~') return std::string(text);
    return {};
}

std::string key_list_text(const std::vector<Key>& keys) {
    std::string text;
    for (std::size_t i = 0; i < keys.size();) {
        std::size_t run = 1;
        while (i + run < keys.size() && keys[i + run] == keys[i]) ++run;
        const std::string name = key_list_name(keys[i]);
        if (!name.empty()) {
            if (!text.empty()) text += ',';
            text += name;
            if (run > 1) text += '*' + std::to_string(run);
        }
        // Nameless keys are skipped but still part the runs: right, a nameless key, right gives
        // "right,right".
        i += run;
    }
    return text;
}

// Rounding matters: 0.7 is stored as about 0.69999999, which truncation would make 69 hundredths.
// Below 86400 a float is at most 1/256 off its hundredth, less than half of one, so a reading from
// clock_from_text() comes back exactly.
std::string clock_text(float clock) {
    // Whole hundredths, written without printf, which would add its floating-point
    // formatting to the page.
    const long hundredths = std::lround(double{clock} * 100.0);
    const long fraction = hundredths % 100;
    return std::to_string(hundredths / 100) + (fraction < 10 ? ".0" : ".") + std::to_string(fraction);
}

std::string scenario_command(std::string_view program, float clock, const std::vector<Key>& keys) {
    std::string command = std::string(program) + " --clock " + clock_text(clock);
    const std::string list = key_list_text(keys);
    if (!list.empty()) command += " --keys " + quoted(list);
    return command;
}

std::string scenario_fragment(float clock, const std::vector<Key>& keys) {
    std::string fragment = "clock=" + clock_text(clock);
    const std::string list = key_list_text(keys);
    if (!list.empty()) fragment += "&keys=" + percent_encoded(list);
    return fragment;
}

std::string scenario_address(std::string_view page, float clock, const std::vector<Key>& keys) {
    return std::string(page) + "#" + scenario_fragment(clock, keys);
}

FragmentReading read_fragment(std::string_view fragment) {
    FragmentReading reading;
    using Kind = ScenarioError::Kind;
    auto fail = [&](ScenarioError error) {
        // Clears what earlier parameters set, so a failed reading carries no partial scenario.
        reading.options = {};
        reading.error = std::move(error);
        return reading;
    };
    std::size_t from = 0;
    while (from <= fragment.size()) {
        const std::size_t amp = std::min(fragment.find('&', from), fragment.size());
        const std::string_view parameter = fragment.substr(from, amp - from);
        from = amp + 1;
        if (parameter.empty()) continue;
        const std::size_t equals = std::min(parameter.find('='), parameter.size());
        // Decoded only after splitting, so "%26" in a value is a key and not a separator. A broken
        // escape fails even in a parameter that would be ignored.
        const auto name = percent_decoded(parameter.substr(0, equals));
        const auto value = percent_decoded(parameter.substr(std::min(equals + 1, parameter.size())));
        if (!name || !value) return fail({Kind::bad_escape, std::string(parameter)});
        if (*name == "clock") {
            reading.options.clock = clock_from_text(*value);
            if (!reading.options.clock) return fail({Kind::bad_clock, *value});
        } else if (*name == "keys") {
            // Since read_key_list() appends, clearing lets the last "keys" win.
            reading.options.keys.clear();
            if (auto error = read_key_list(*value, BuildKind::first, reading.options.keys)) return fail(std::move(*error));
        }
    }
    return reading;
}

}  // namespace kolmera
