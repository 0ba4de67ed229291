/*
 * Decides from TERM, COLORTERM and the locale variables whether the terminal can be used and how
 * to draw on it. environment_now gathers the values and choose_capabilities judges them, terminfo
 * first and then the locale, stopping at the first refusal. An empty refusal is the sign of
 * success, and the capabilities count only then. capabilities_here prints a refusal on stderr and
 * returns nothing.
 */
#include "platform/term/terminal_capabilities.h"

#include <langinfo.h>
#include <locale.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

// Last: terminfo's header names every capability as a macro.
#include <curses.h>
#include <term.h>

namespace kolmera {

namespace {

// What terminfo says of a terminal type.
struct TerminfoEntry {
    bool addresses_cursor = false;
    bool alternate_screen = false;
    int colours = 0;
};

// tigetstr gives null for a capability the entry lacks and -1 for a name that is no string
// capability; neither counts as present.
bool present(const char* capability) { return capability != nullptr && capability != reinterpret_cast<char*>(-1); }

std::optional<TerminfoEntry> terminfo_entry(const std::string& type) {
    // With somewhere to store its result, setupterm returns an error; given null, it would print a
    // message and exit the program.
    int found = 0;
    // The entry is only read here: it is freed at once, and the output descriptor is never
    // asked for its size.
    if (setupterm(type.c_str(), -1, &found) != OK || found != 1) return std::nullopt;
    TerminfoEntry entry;
    entry.addresses_cursor = present(tigetstr("cup"));
    entry.alternate_screen = present(tigetstr("smcup"));
    // Negative when the entry gives no number, which fails the later test for 256 colours.
    entry.colours = tigetnum("colors");
    del_curterm(cur_term);
    return entry;
}

// A value as it may be echoed to the terminal: printable ASCII only.
bool echoable(const std::string& value) {
    return std::all_of(value.begin(), value.end(), [](char c) { return c >= ' ' && c <= '~'; });
}

std::string named_type(const std::string& type) {
    return echoable(type) ? "the terminal type '" + type + "' (TERM)" : "the terminal type in TERM";
}

std::string lower_case(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// The C library's answer where it has the locale, else what the name says (a locale may be
// named in a remote login but not be installed here).
bool is_utf8_locale(const std::string& name) {
    if (locale_t locale = newlocale(LC_CTYPE_MASK, name.c_str(), static_cast<locale_t>(0))) {
        const bool utf8 = std::strcmp(nl_langinfo_l(CODESET, locale), "UTF-8") == 0;
        freelocale(locale);
        return utf8;
    }
    const std::string lower = lower_case(name);
    return lower.find("utf-8") != std::string::npos || lower.find("utf8") != std::string::npos;
}

std::string locale_refusal(const TerminalEnvironment& e) {
    // In the C library's order of precedence: the first one that is not empty decides, so an
    // LC_ALL without UTF-8 is refused whatever LANG says.
    const std::pair<const char*, const std::string*> variables[] = {
        {"LC_ALL", &e.lc_all}, {"LC_CTYPE", &e.lc_ctype}, {"LANG", &e.lang}};
    for (const auto& [name, value] : variables) {
        if (value->empty()) continue;
        if (is_utf8_locale(*value)) return {};
        const std::string shown = echoable(*value) ? std::string(name) + "=" + *value : name;
        // Names the variable that decided, since changing one of lower precedence would have no
        // effect.
        return "the locale's character set is not UTF-8 (" + shown + "); start it with " + name + "=C.UTF-8";
    }
    return "no locale is set, so the character set is not UTF-8; start it with LANG=C.UTF-8";
}

// Takes 'linux-16color' too, but not a name that merely begins with 'linux'.
bool linux_console(const std::string& type) { return type == "linux" || type.starts_with("linux-"); }

TerminalEnvironment environment_now() {
    // An unset variable and an empty one both come out empty, and the checks treat them alike.
    const auto value = [](const char* name) {
        const char* v = std::getenv(name);
        return std::string(v != nullptr ? v : "");
    };
    return {value("TERM"), value("COLORTERM"), value("LC_ALL"), value("LC_CTYPE"), value("LANG")};
}

}  // namespace

CapabilityChoice choose_capabilities(const TerminalEnvironment& e) {
    CapabilityChoice choice;
    if (e.term.empty()) {
        choice.refusal = "TERM is not set, so the terminal's type is unknown; set it to the terminal's type";
        return choice;
    }
    const std::optional<TerminfoEntry> entry = terminfo_entry(e.term);
    if (!entry) {
        choice.refusal = named_type(e.term) + " is unknown to terminfo; set TERM to the terminal's type";
        return choice;
    }
    if (!entry->addresses_cursor) {
        choice.refusal = named_type(e.term) + " cannot move the cursor; run it in a terminal that can";
        return choice;
    }
    choice.refusal = locale_refusal(e);
    if (!choice.refusal.empty()) return choice;

    TerminalCapabilities& c = choice.capabilities;
    c.alternate_screen = entry->alternate_screen;
    // COLORTERM outranks terminfo: xterm-256color with COLORTERM=truecolor gets direct colour.
    // With neither sign, as at 8 colours, the default depth stays.
    if (e.colorterm == "truecolor" || e.colorterm == "24bit") c.colours = ColourDepth::direct;
    else if (entry->colours >= 256) c.colours = ColourDepth::palette_256;
    c.graphics = linux_console(e.term) ? GraphicsCharacters::shades : GraphicsCharacters::braille;
    return choice;
}

std::optional<TerminalCapabilities> capabilities_here() {
    const CapabilityChoice choice = choose_capabilities(environment_now());
    if (choice.refusal.empty()) return choice.capabilities;
    std::fprintf(stderr, "kolmera-term: %s\n", choice.refusal.c_str());
    return std::nullopt;
}

}  // namespace kolmera
