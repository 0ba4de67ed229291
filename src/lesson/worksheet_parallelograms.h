// The momentum parallelograms on the answers page, to scale in world units, both from the
// collision point as the students are asked to draw them: the one before (corners at the
// origin, m1 v1, the total and m2 v2), the one after (the origin, m1 u1, the total, m2 u2),
// in the screen's colours: cyan before, brown after, the particles' momenta in their own
// colours (particle 1's white as black on paper). The totals, the common diagonal, are
// drawn thicker so it shows in black and white too, the one before wider round the one
// after, and labelled clear of every line and of the frame.
#pragma once

#include "lesson/worksheet_drawing.h"
#include "model/scenario.h"

namespace kolmera {

// Returns the scale, world units per centimetre.
double draw_momentum_parallelograms(Page& page, const Scenario& s, const Box& box);

}  // namespace kolmera
