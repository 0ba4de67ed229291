// A QR code of a scenario's web address for a printed page, made by libqrencode (error
// correction level M, the smallest version that holds the text). The page draws the symbol
// code_side_mm wide, large enough for a phone's camera on paper, inside a white quiet zone
// of four modules; an address that needs modules smaller than smallest_module_mm at that
// size gets no code.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kolmera {

inline constexpr double code_side_mm = 25.0;
inline constexpr double smallest_module_mm = 0.5;
inline constexpr int quiet_zone_modules = 4;

struct QrCode {
    int width = 0;                   // modules across and down; 0: no code
    std::vector<std::uint8_t> dark;  // width * width, row by row from the top, 1 for dark
};

// The code of `text`, or none (width 0) when it is too long to be read at code_side_mm.
QrCode qr_code_for_print(const std::string& text);

}  // namespace kolmera
