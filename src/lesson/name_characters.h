// The characters a name (or any text) is printed in on the lesson's pages: the fixed set of
// the page text tables, Latin-1, Latin Extended-A and the punctuation the sheets use. A
// letter and the combining mark after it that make a character of the set print as that
// character ("e" and U+0308: "ë"); a character outside the set prints as its base letter
// where its canonical decomposition leads to one in the set ("ễ": "e"), a combining mark
// whose letter has no such character with it is left out, and so is an invisible format
// character (U+200B to U+200F, U+2060 to U+2064, U+FEFF); any other character is refused.
#pragma once

#include <optional>
#include <string>

namespace kolmera {

struct PrintedName {
    std::string text;                 // UTF-8, every character in the set
    bool changed = false;             // a letter printed as its base letter, or a mark left out
    std::optional<char32_t> refused;  // the first character that cannot be printed; text is then empty
};

// `name` is well-formed UTF-8.
PrintedName printed_name(const std::string& name);

// "U+1F600" and the character itself, as a refusal names it.
std::string named_character(char32_t c);

}  // namespace kolmera
