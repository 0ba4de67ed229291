/*
 * Runs choose_capabilities over a table of made-up environments and checks either the capabilities
 * chosen or the exact text of the refusal. The environments are passed as values, so the variables
 * of the shell that starts the tests play no part. The terminal types, however, are looked up in
 * terminfo, and the rows rely on the entries for those types.
 */
#include "platform/term/terminal_capabilities.h"

#include <gtest/gtest.h>

namespace kolmera {
namespace {

struct CapabilityCase {
    const char* what;
    // In order: TERM, COLORTERM, LC_ALL, LC_CTYPE and LANG. An empty string stands for a variable
    // that is not set. Of the last three, the first that is not empty decides: LC_ALL=C is refused
    // even with LANG=C.UTF-8, while LC_CTYPE=C.UTF-8 is accepted over LANG=C.
    TerminalEnvironment environment;
    // In order: whether there is an alternate screen, the colour depth, and the characters used
    // for graphics.
    TerminalCapabilities capabilities;  // when it runs
    const char* refusal;                // when it does not
};

// COLORTERM raises the depth to direct only when it is "truecolor" or "24bit"; with "yes", xterm
// stays at sixteen.
constexpr auto sixteen = ColourDepth::sixteen, indexed = ColourDepth::palette_256, direct = ColourDepth::direct;
constexpr auto braille = GraphicsCharacters::braille, shades = GraphicsCharacters::shades;

// Terminal types from Debian's terminfo: xterm (8 colours, an alternate screen), the 256-colour
// xterm and tmux, the Linux console (8 colours, none), the VT100 and VT220 (no colours, none),
// dumb (no cursor addressing).
const CapabilityCase cases[] = {
    {"xterm", {"xterm", "", "", "", "C.UTF-8"}, {true, sixteen, braille}, ""},
    {"xterm with 256 colours", {"xterm-256color", "", "", "", "C.UTF-8"}, {true, indexed, braille}, ""},
    {"tmux", {"tmux-256color", "", "", "", "C.UTF-8"}, {true, indexed, braille}, ""},
    {"tmux, direct colour", {"tmux-256color", "truecolor", "", "", "C.UTF-8"}, {true, direct, braille}, ""},
    {"24bit is direct colour too", {"xterm", "24bit", "", "", "C.UTF-8"}, {true, direct, braille}, ""},
    {"another COLORTERM", {"xterm", "yes", "", "", "C.UTF-8"}, {true, sixteen, braille}, ""},
    {"the Linux console", {"linux", "", "", "", "C.UTF-8"}, {false, sixteen, shades}, ""},
    {"VT220", {"vt220", "", "", "", "C.UTF-8"}, {false, sixteen, braille}, ""},
    {"VT100", {"vt100", "", "", "", "C.UTF-8"}, {false, sixteen, braille}, ""},
    {"dumb", {"dumb", "", "", "", "C.UTF-8"}, {}, "the terminal type 'dumb' (TERM) cannot move the cursor; run it in a terminal that can"},
    {"an unknown type", {"no-such-terminal", "", "", "", "C.UTF-8"}, {},
     "the terminal type 'no-such-terminal' (TERM) is unknown to terminfo; set TERM to the terminal's type"},
    {"an unknown type with a control character", {"x\x1b]0;t\a", "", "", "", "C.UTF-8"}, {},
     "the terminal type in TERM is unknown to terminfo; set TERM to the terminal's type"},
    {"no TERM", {"", "", "", "", "C.UTF-8"}, {}, "TERM is not set, so the terminal's type is unknown; set it to the terminal's type"},
    {"LANG=C", {"xterm", "", "", "", "C"}, {}, "the locale's character set is not UTF-8 (LANG=C); start it with LANG=C.UTF-8"},
    {"LANG=POSIX", {"xterm", "", "", "", "POSIX"}, {}, "the locale's character set is not UTF-8 (LANG=POSIX); start it with LANG=C.UTF-8"},
    {"no locale at all", {"xterm", "", "", "", ""}, {},
     "no locale is set, so the character set is not UTF-8; start it with LANG=C.UTF-8"},
    {"LC_ALL overrides LANG", {"xterm", "", "C", "", "C.UTF-8"}, {},
     "the locale's character set is not UTF-8 (LC_ALL=C); start it with LC_ALL=C.UTF-8"},
    {"LC_CTYPE overrides LANG", {"xterm", "", "", "C.UTF-8", "C"}, {true, sixteen, braille}, ""},
    {"LC_ALL UTF-8 over LANG=C", {"xterm", "", "C.UTF-8", "", "C"}, {true, sixteen, braille}, ""},
    {"a UTF-8 locale not installed here", {"xterm", "", "", "", "nl_NL.UTF-8"}, {true, sixteen, braille}, ""},
    {"utf8 spelled so", {"xterm", "", "", "", "nl_BE.utf8"}, {true, sixteen, braille}, ""},
    {"a Latin-1 locale", {"xterm", "", "", "", "nl_NL.ISO-8859-1"}, {},
     "the locale's character set is not UTF-8 (LANG=nl_NL.ISO-8859-1); start it with LANG=C.UTF-8"},
    {"the terminal is refused before the locale", {"dumb", "", "", "", "C"}, {},
     "the terminal type 'dumb' (TERM) cannot move the cursor; run it in a terminal that can"},
};

TEST(TerminalCapabilities, FollowTermColortermAndTheLocale) {
    for (const CapabilityCase& c : cases) {
        const CapabilityChoice choice = choose_capabilities(c.environment);
        // An accepted environment has an empty refusal, so this one comparison also checks that a
        // case runs or is refused as expected.
        EXPECT_EQ(choice.refusal, c.refusal) << c.what;
        // Refused cases hold only an empty {} for the capabilities, which says nothing about the
        // result, so the comparison is skipped for them.
        if (choice.refusal.empty()) {
            EXPECT_EQ(choice.capabilities, c.capabilities) << c.what;
        }
    }
}

}  // namespace
}  // namespace kolmera
