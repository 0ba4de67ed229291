#include "lesson/worksheet_answers.h"

#include <cmath>

namespace kolmera {

namespace {

Motion motion(float m, float vx, float vy) { return {vx, vy, m * vx, m * vy}; }

float kinetic_energy(float m, float vx, float vy) {
    return static_cast<float>(0.5 * m * (double{vx} * vx + double{vy} * vy));
}

}  // namespace

Answers answers_of(const Scenario& s) {
    Answers a{};
    a.before[0] = motion(s.m1, s.vx1, s.vy1);
    a.before[1] = motion(s.m2, s.vx2, s.vy2);
    a.after[0] = motion(s.m1, s.ux1, s.uy1);
    a.after[1] = motion(s.m2, s.ux2, s.uy2);
    a.px_before = s.px;
    a.py_before = s.py;
    a.px_after = a.after[0].px + a.after[1].px;
    a.py_after = a.after[0].py + a.after[1].py;
    a.energy_before = kinetic_energy(s.m1, s.vx1, s.vy1) + kinetic_energy(s.m2, s.vx2, s.vy2);
    a.energy_after = kinetic_energy(s.m1, s.ux1, s.uy1) + kinetic_energy(s.m2, s.ux2, s.uy2);
    a.energy_lost = (a.energy_before - a.energy_after) / a.energy_before;  // particle 1 always moves
    const double approach = std::hypot(double{s.vx1} - s.vx2, double{s.vy1} - s.vy2);
    const double departure = std::hypot(double{s.ux1} - s.ux2, double{s.uy1} - s.uy2);
    if (approach > 0) a.e = static_cast<float>(departure / approach);
    return a;
}

}  // namespace kolmera
