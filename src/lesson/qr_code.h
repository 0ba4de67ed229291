// A QR code of a scenario's web address for a printed page, made by libqrencode (error
// correction level M, the smallest version that holds the text). The page draws the symbol
// code_side_mm wide, large enough for a phone's camera on paper, inside a light quiet zone
// of four modules; an address that needs modules smaller than smallest_module_mm at that
// size gets no code.
#pragma once

#include <string>
#include <vector>

namespace kolmera {

inline constexpr double code_side_mm = 25.0;
inline constexpr double smallest_module_mm = 0.5;

// The modules of `text`'s code, rows from the top, true for a dark one, without the quiet
// zone; none when it is too long to be read at code_side_mm.
std::vector<std::vector<bool>> qr_code_for_print(const std::string& text);

}  // namespace kolmera
