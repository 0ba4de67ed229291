// The scenario of the two colliding particles: every value single precision, every stored
// result rounded to single precision (the key counts and the panel's digits depend on it).
//
// Units: velocities in world units per phase (a particle covers its velocity in one phase),
// masses in units of particle 1's mass, angles in radians counter-clockwise from +x.
#pragma once

namespace kolmera {

class RandomSource;

// The increase of t per replay frame at the start: playback at speed 1.
constexpr float start_dt = 0.0002f;

struct Scenario {
    // Particle 1: fixed for the whole run.
    float vx1 = 1, vy1 = 0, m1 = 1;
    // Particle 2: direction, speed, velocity (always from v2 and phi2) and mass.
    float phi2 = 0, v2 = 1, vx2 = 1, vy2 = 0, m2 = 1;
    float e = 1;  // coefficient of restitution: 1 elastic, 0 the particles stick together
    // The key levels: they only bound how far the speed and mass keys may go.
    float v2level = 1, m2level = 1;
    float dt = start_dt;  // increase of t per replay frame
    // Derived: total momentum and the velocities after the collision.
    float px = 0, py = 0, ux1 = 0, uy1 = 0, ux2 = 0, uy2 = 0;
    // Fixed at start-up: momentum, scene scale (half the window's height), radius of
    // particle 1 in world units, and pi in single precision.
    float p = 0, R = 1, r = 0, pi = 0;
};

// pi as 4 atan(1), stored in single precision.
float single_precision_pi();

// The random start scenario: draws three numbers from `random`, in this order the
// direction, the speed and the mass of particle 2. `s.pi` must be set.
void set_initial_scenario(Scenario& s, RandomSource& random);

// vx2 = cos(phi2) v2, vy2 = sin(phi2) v2.
void apply_velocity_rule(Scenario& s);

// px, py from the current velocities and masses.
void compute_total_momentum(Scenario& s);

// p, R and r from the start scenario; called once. R is at least 1.1 because vx1 = 1.
void compute_scene_scale(Scenario& s);

// px, py and the velocities after the collision: the relative velocity is reversed and
// scaled by e, the total momentum is kept.
void compute_outcome(Scenario& s);

struct Centres {
    float x1, y1, x2, y2;
};
// Approach: from minus the velocities (t = 0) to the origin (t = 1).
Centres approach_centres(const Scenario& s, float t);
// Departure: from the origin (t = 0) to the velocities after the collision (t = 1).
Centres departure_centres(const Scenario& s, float t);

// Drawing radius of particle 2: its circle's area follows its mass.
float radius_of_particle_2(const Scenario& s);

}  // namespace kolmera
