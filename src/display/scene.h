// The two particles and their paths in the world window: particle 1 in white (15), particle
// 2 in light magenta (13). Circles are outlines whose areas follow the masses; a particle is
// erased by drawing it again in the background colour 0.
#pragma once

#include "model/scenario.h"
#include "platform/screen.h"

namespace kolmera {

inline constexpr int colour_particle_1 = 15;
inline constexpr int colour_particle_2 = 13;
inline constexpr int colour_background = 0;

// Once, at start-up: x from -R 640/480 to R 640/480, y from -R to R, origin in the middle.
void set_scene_window(Screen& screen, const Scenario& s);

void draw_particle_1(Screen& screen, const Scenario& s, float x, float y, int colour);
void draw_particle_2(Screen& screen, const Scenario& s, float x, float y, int colour);

// Both particles at their start positions, without path lines.
void draw_start_picture(Screen& screen, const Scenario& s);

// Each path line runs through the origin; the second starts where the first ended.
void draw_approach_paths(Screen& screen, const Scenario& s);
void draw_departure_paths(Screen& screen, const Scenario& s);

}  // namespace kolmera
