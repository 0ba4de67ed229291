#include "model/scenario.h"

#include <cmath>
#include <initializer_list>

#include "platform/time/random_source.h"

namespace kolmera {

// cos, sin, sqrt and atan are taken in double and rounded once to single precision, so
// that every build gets the same float whatever its maths library.

float single_precision_pi() { return static_cast<float>(4.0 * std::atan(1.0)); }

void set_initial_scenario(Scenario& s, RandomSource& random) {
    const float q1 = random.next();
    const float q2 = random.next();
    const float q3 = random.next();
    s.vx1 = 1, s.vy1 = 0, s.m1 = 1;
    s.phi2 = q1 * 2.0f * s.pi;
    s.v2 = 2.5f - q2 * 2.0f;
    apply_velocity_rule(s);
    s.m2 = (2.5f - q3 * 2.0f) * s.m1;
    s.e = 1;
    s.v2level = 1, s.m2level = 1, s.dt = start_dt;
}

void apply_velocity_rule(Scenario& s) {
    s.vx2 = static_cast<float>(std::cos(double{s.phi2}) * s.v2);
    s.vy2 = static_cast<float>(std::sin(double{s.phi2}) * s.v2);
}

void compute_total_momentum(Scenario& s) {
    s.px = s.m1 * s.vx1 + s.m2 * s.vx2;
    s.py = s.m1 * s.vy1 + s.m2 * s.vy2;
}

void compute_scene_scale(Scenario& s) {
    compute_total_momentum(s);
    s.p = static_cast<float>(std::sqrt(double{s.px} * s.px + double{s.py} * s.py));
    s.R = s.p;
    // The picture must hold both start positions and both outgoing paths, whatever e.
    for (float candidate : {std::fabs(s.vx1 + s.vx2), std::fabs(s.vx1 - s.vx2),
                            std::fabs(s.vy1 + s.vy2), std::fabs(s.vy1 - s.vy2)})
        if (candidate > s.R) s.R = candidate;
    s.R = s.R * 1.1f;
    s.r = s.R / 100.0f;
    // The lighter particle gets R / 100, the heavier one more.
    if (s.m1 > s.m2) s.r = static_cast<float>(std::sqrt(double{s.m1} / s.m2) * s.r);
}

void compute_outcome(Scenario& s) {
    compute_total_momentum(s);
    const float mass = s.m1 + s.m2;
    s.ux1 = (s.m1 * s.vx1 + (s.m2 * s.vx2 - s.e * s.m2 * (s.vx1 - s.vx2))) / mass;
    s.uy1 = (s.m1 * s.vy1 + (s.m2 * s.vy2 - s.e * s.m2 * (s.vy1 - s.vy2))) / mass;
    s.ux2 = ((s.m1 * s.vx1 + s.m2 * s.vx2) + s.e * s.m1 * (s.vx1 - s.vx2)) / mass;
    s.uy2 = ((s.m1 * s.vy1 + s.m2 * s.vy2) + s.e * s.m1 * (s.vy1 - s.vy2)) / mass;
}

Centres approach_centres(const Scenario& s, float t) {
    const float before = t - 1.0f;
    return {before * s.vx1, before * s.vy1, before * s.vx2, before * s.vy2};
}

Centres departure_centres(const Scenario& s, float t) {
    return {t * s.ux1, t * s.uy1, t * s.ux2, t * s.uy2};
}

float radius_of_particle_2(const Scenario& s) {
    return static_cast<float>(double{s.r} * std::sqrt(double{s.m2} / s.m1));
}

}  // namespace kolmera
