// The title page with the explanation and the list of keys, and its prompt. Printing the
// page clears the screen first; the prompt is printed again in the other of its two colours
// at every blink, each printing exactly covering the last.
#pragma once

#include "platform/screen/screen.h"

namespace kolmera {

inline constexpr int prompt_first_colour = 11, prompt_second_colour = 5;

void print_intro_page(Screen& screen);
void print_intro_prompt(Screen& screen, int colour);

}  // namespace kolmera
