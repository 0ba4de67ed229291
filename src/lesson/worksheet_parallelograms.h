// The momentum parallelograms on the answers page, to scale in world units: the one before
// the collision laid out reversed from the collision point (corners at the origin, -m1 v1,
// minus the total and -m2 v2), the one after it forward (the origin, m1 u1, the total,
// m2 u2), in the screen's colours: cyan before, brown after, the particles' momenta in their
// own colours (particle 1's white as black on paper). The totals, the common diagonal, are
// drawn thicker so it shows in black and white too.
#pragma once

#include "lesson/worksheet_drawing.h"
#include "model/scenario.h"

namespace kolmera {

// Returns the scale, world units per centimetre.
double draw_momentum_parallelograms(Page& page, const Scenario& s, const Box& box);

}  // namespace kolmera
