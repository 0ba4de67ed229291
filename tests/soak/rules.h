// What must hold of a running program, whatever keys and clock readings it was given: the
// limits the keys keep, the values that never change after start-up, the momentum the
// collision keeps, the length of a phase, and the most pixels each kind of pause can draw.
// Each check returns an empty string when it holds, or says what was found.
#pragma once

#include <cstdint>
#include <string>

#include "control/machine.h"

namespace kolmera::soak {

// What the first restart of a program shows, before any key has acted.
struct StartValues {
    float v2 = 0, m2 = 0, R = 0, r = 0, p = 0, pi = 0;
};

StartValues start_values_of(const Scenario& s);

// At the first restart: the random start scenario within its ranges.
std::string start_scenario_fault(const Scenario& s);

// At every restart: every value finite, particle 1 and the start-up values unchanged, the
// levels, e, dt and phi2 within the ranges their keys keep, the velocity rule, and the
// outcome conserving momentum and scaling the relative velocity by e.
std::string scenario_fault(const Scenario& s, const StartValues& start);

// After every frame: t within the phase, the centres finite.
std::string replay_fault(const Replay& r);

// At the end of a departure, from the centres its last frame drew (at a t within dt of 1):
// the centre of mass has gone on with the momentum before the collision, and the particles
// have moved apart along their line of approach at e times the speed they met with.
std::string departure_fault(const Scenario& s, const Replay& r);

// The screen's own state: cursor on the grid, a palette colour for text.
std::string screen_fault(const Screen& screen);

// Some pixel that is not a palette index (0 to 15).
std::string palette_fault(const Framebuffer& fb);

// A phase that ran to its end with step dt: t runs from 0 to 1, about 1/dt + 1 frames
// (rounding in the accumulated t moves the count by a few frames in 20000).
std::string phase_fault(long frames, float dt);

// The most pixels a pause can draw (change, or for a restart, which clears the screen
// first, leave lit), from what it draws. A circle of r pixels sets at most
// 8 (r + 2) pixels and a line at most one per screen column or row, whatever the distance
// of either from the screen: only the visible part is visited.
std::uint64_t most_pixels_of_a_frame(const Scenario& s);
std::uint64_t most_pixels_of_a_restart(const Scenario& s);
std::uint64_t most_pixels_of_a_diagram();
std::uint64_t most_pixels_of_the_intro();  // the page, or its prompt

}  // namespace kolmera::soak
