// What kolmera-term makes of the terminal it is to run in: its type (TERM, looked up in
// terminfo), COLORTERM and the locale's character set (LC_ALL, LC_CTYPE, LANG, the first
// one set).
//
// It refuses, in one line that says why and what to do:
// - a type that cannot address the cursor (terminfo has no `cup`: "dumb"), that terminfo
//   does not know, or no TERM at all;
// - a locale whose character set is not UTF-8 (the picture is drawn in Unicode characters).
// Otherwise it takes:
// - the alternate screen where terminfo has `smcup` (the Linux console and the VT220 have
//   none: the program then draws over the screen and clears it at the end);
// - direct 24-bit colour where COLORTERM says "truecolor" or "24bit", the 256-colour palette
//   where terminfo has `colors` of 256 or more, else the 16 standard colours;
// - braille patterns for graphics, except on the Linux console (TERM "linux" or "linux-*"),
//   whose fonts hold no braille: there shades of the blocks its fonts do hold.
#pragma once

#include <optional>
#include <string>

namespace kolmera {

enum class ColourDepth { sixteen, palette_256, direct };
enum class GraphicsCharacters { braille, shades };

struct TerminalCapabilities {
    bool alternate_screen = true;
    ColourDepth colours = ColourDepth::sixteen;
    GraphicsCharacters graphics = GraphicsCharacters::braille;
    bool operator==(const TerminalCapabilities&) const = default;
};

// The variables the choice reads, as they are set; empty where unset.
struct TerminalEnvironment {
    std::string term, colorterm;
    std::string lc_all, lc_ctype, lang;
};

// The capabilities, or the reason the program cannot run there (one line, without the
// program's name and the line end); the refusal is empty when it can.
struct CapabilityChoice {
    TerminalCapabilities capabilities;
    std::string refusal;
};

CapabilityChoice choose_capabilities(const TerminalEnvironment& environment);

// The choice for the environment the program runs in; nothing once the refusal is printed on
// stderr, as one line after the program's name.
std::optional<TerminalCapabilities> capabilities_here();

}  // namespace kolmera
