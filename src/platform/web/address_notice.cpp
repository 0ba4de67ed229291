/*
 * Builds the Dutch notice for an address that could not be read. The error's kind picks a clause,
 * the text that caused it goes into that clause through quoted(), which escapes and shortens it,
 * and address_notice() sets the clause between a fixed opening and closing sentence.
 */
#include "platform/web/address_notice.h"

#include "platform/options/printable_text.h"

namespace kolmera {

namespace {

// Enough to recognise the text on a phone's line or two.
constexpr std::size_t longest_quote = 40;

// The text between quotes, its first characters only when it is long.
std::string quoted(std::string_view text) {
    const std::string printable = printable_text(text);
    std::size_t characters = 0, end = 0;
    for (; end < printable.size(); ++end) {
        // In UTF-8 the bytes after a character's first have 10 as their top bits, so only the
        // other bytes are counted.
        const bool starts_a_character = (static_cast<unsigned char>(printable[end]) & 0xC0) != 0x80;
        // Stops at the first byte of the 41st character, so the cut never splits one; a text of
        // exactly 40 runs to the end and gets no ellipsis.
        if (starts_a_character && characters++ == longest_quote) break;
    }
    if (end == printable.size()) return "\"" + printable + "\"";
    return "\"" + printable.substr(0, end) + "\u2026\"";
}

std::string what_is_wrong(const ScenarioError& error) {
    using Kind = ScenarioError::Kind;
    switch (error.kind) {
        case Kind::bad_clock: return "de klok " + quoted(error.text) + " is geen aantal seconden van 0 tot 86400";
        case Kind::unknown_key:
            if (error.text.empty()) return "er staat een lege toetsnaam in de lijst";
            return quoted(error.text) + " is geen toetsnaam";
        case Kind::bad_count: return "het aantal in " + quoted(error.text) + " is geen geheel getal van 1 tot een miljard";
        case Kind::too_many_keys: return "met " + quoted(error.text) + " worden het meer dan een miljoen toetsen";
        case Kind::bad_escape: return quoted(error.text) + " bevat een ongeldige %-code";
    }
    return {};
}

}  // namespace

std::string address_notice(const ScenarioError& error) {
    return "Dit adres opent geen scenario: " + what_is_wrong(error) + ". Kolmera is gestart met de klok van nu.";
}

}  // namespace kolmera
