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

// What the later frames of a phase draw from, in pixels: its two path lines, worked out once,
// and the circles as the frame before drew them.
struct PhaseScene {
    PixelLine path_1, path_2;
    double radius_1 = -1, radius_2 = -1;  // in whole pixels
    PixelCircle drawn_1, drawn_2;
};

// The first frame of a phase (after a restart, a resume or the momentum diagram): both
// particles erased at `erased` and drawn at `drawn`, then the phase's two path lines whole,
// each through the origin from the particle's start (approach) or to its end (departure).
PhaseScene draw_first_frame(Screen& screen, const Scenario& s, Phase phase, const Centres& erased,
                            const Centres& drawn);

// A later frame: both particles erased where the frame before drew them and drawn at
// `drawn`, then the path lines only where the circles were and are. The pixels come out as
// erasing, drawing and drawing both lines whole would leave them, as long as nothing else
// has drawn since the frame before. A frame whose circles land on the same pixels as the
// frame before (or off the screen again) draws nothing: it could change no pixel.
void draw_next_frame(Screen& screen, PhaseScene& scene, const Centres& drawn);

}  // namespace kolmera
