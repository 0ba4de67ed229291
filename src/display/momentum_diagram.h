// The parallelograms of the momenta before (cyan, 3) and after (brown, 6) the collision,
// the total momentum their common diagonal, drawn over whatever is on the screen. Later
// segments keep the pixels they share with earlier ones; the path lines come last, so
// their colours show where they coincide with a side.
#pragma once

#include "model/scenario.h"
#include "platform/screen/screen.h"

namespace kolmera {

inline constexpr int momentum_colour_before = 3;
inline constexpr int momentum_colour_after = 6;

void draw_momentum_diagram(Screen& screen, const Scenario& s);

}  // namespace kolmera
