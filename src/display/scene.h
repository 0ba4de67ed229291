// The two particles and their paths in the world window: particle 1 in white (15), particle
// 2 in light magenta (13). Circles are outlines whose areas follow the masses; a particle is
// erased by drawing it again in the background colour 0.
#pragma once

#include "model/scenario.h"
#include "platform/screen/screen.h"

namespace kolmera {

inline constexpr int colour_particle_1 = 15;
inline constexpr int colour_particle_2 = 13;
inline constexpr int colour_background = 0;

// Once, at start-up: x from -R 640/480 to R 640/480, y from -R to R, origin in the middle.
void set_scene_window(Screen& screen, const Scenario& s);

// Each returns the pixels its circle can touch.
PixelBox draw_particle_1(Screen& screen, const Scenario& s, float x, float y, int colour);
PixelBox draw_particle_2(Screen& screen, const Scenario& s, float x, float y, int colour);

// Both particles at their start positions, without path lines.
void draw_start_picture(Screen& screen, const Scenario& s);

enum class Phase { approach, departure };
enum class PathLines {
    whole,           // the first frame of a phase: after a restart, a resume or the diagram
    near_particles,  // later frames: only where the erased and the drawn circles lie
};

// One replay frame: both particles erased at `erased` and drawn at `drawn`, then the
// phase's two path lines over them, each through the origin from the particle's start
// (approach) or to its end (departure). Drawn near the particles, the lines leave the same
// pixels as drawn whole, as long as the frame before drew them too and nothing else
// has drawn since.
void draw_replay_frame(Screen& screen, const Scenario& s, Phase phase, const Centres& erased,
                       const Centres& drawn, PathLines lines);

}  // namespace kolmera
