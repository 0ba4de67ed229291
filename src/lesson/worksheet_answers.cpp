#include "lesson/worksheet_answers.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace kolmera {

namespace {

Motion motion(float m, float vx, float vy) { return {vx, vy, m * vx, m * vy}; }

double exact_kinetic_energy(float m, float vx, float vy) { return 0.5 * m * (double{vx} * vx + double{vy} * vy); }

float kinetic_energy(float m, float vx, float vy) { return static_cast<float>(exact_kinetic_energy(m, vx, vy)); }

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
    a.largest_momentum = 0;
    for (const Motion& m : {a.before[0], a.before[1], a.after[0], a.after[1]})
        a.largest_momentum = std::max(a.largest_momentum, std::hypot(m.px, m.py));
    a.energy_before = kinetic_energy(s.m1, s.vx1, s.vy1) + kinetic_energy(s.m2, s.vx2, s.vy2);
    a.energy_after = kinetic_energy(s.m1, s.ux1, s.uy1) + kinetic_energy(s.m2, s.ux2, s.uy2);
    // The share lost from the collision's own terms, (1 - e²) of the relative motion's
    // energy ½ m1 m2 / (m1 + m2) |v1 - v2|²: the difference of the two rounded energies
    // would leave a residue of a few 1e-8 where nothing is lost. Particle 1 always moves.
    const double relative = (double{s.vx1} - s.vx2) * (double{s.vx1} - s.vx2) + (double{s.vy1} - s.vy2) * (double{s.vy1} - s.vy2);
    const double relative_energy = 0.5 * s.m1 * s.m2 / (double{s.m1} + s.m2) * relative;
    const double before = exact_kinetic_energy(s.m1, s.vx1, s.vy1) + exact_kinetic_energy(s.m2, s.vx2, s.vy2);
    a.energy_lost = static_cast<float>((1.0 - double{s.e} * s.e) * relative_energy / before);
    const double approach = std::hypot(double{s.vx1} - s.vx2, double{s.vy1} - s.vy2);
    const double departure = std::hypot(double{s.ux1} - s.ux2, double{s.uy1} - s.uy2);
    if (approach > 0) a.e = static_cast<float>(departure / approach);
    return a;
}

}  // namespace kolmera
