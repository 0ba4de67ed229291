// What the answers page states about a scenario, from the model's values: velocities and
// momenta before and after, the totals, the kinetic energy and the share of it lost, and
// the coefficient of restitution as the ratio of the relative speeds.
#pragma once

#include <optional>

#include "model/scenario.h"

namespace kolmera {

struct Motion {
    float vx, vy, px, py;
};

struct Answers {
    Motion before[2], after[2];
    float px_before, py_before, px_after, py_after;
    float largest_momentum;  // the longest of the particles' momenta, before or after: the totals' scale
    float energy_before, energy_after;
    float energy_lost;  // as a share of energy_before, from e and the relative velocity: exactly 0 when e = 1
    std::optional<float> e;  // none when the particles have no relative velocity
};

Answers answers_of(const Scenario& s);

}  // namespace kolmera
