// What the desktop tests look for in a picture read back from the screen.
#pragma once

#include <string>

#include "screen_capture.h"

namespace kolmera::testing {

// The intro page as the headless program draws it at its first prompt.
Picture intro_reference();

// The prompt's colour (11 or 5) when `p` is the intro page of `reference` with the prompt in
// either colour, else 0. Pixels that read back `unknown` are not compared.

int intro_prompt_colour(const Picture& p, const Picture& reference);

class DesktopProgram;
// Waits for the program to show its intro page; false if it never does.
bool intro_appears(const DesktopProgram& program);

// Pixels that read back as no palette colour.
long unknown_pixels(const Picture& p);

// The text of a row (1 to 30) as the screen shows it; "?" for cells that are not text.
std::string row_text(const Picture& p, int row);

// True when the status panel is on the screen.
bool shows_panel(const Picture& p);

}  // namespace kolmera::testing
