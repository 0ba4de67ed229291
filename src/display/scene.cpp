#include "display/scene.h"

namespace kolmera {
namespace {

// Each path line runs through the origin, from the particle's start (approach) or to its
// end (departure); the second starts where the first ended.
struct PathEnds {
    float x1, y1, x2, y2;
};
PathEnds path_ends(const Scenario& s, Phase phase) {
    if (phase == Phase::approach) return {-s.vx1, -s.vy1, -s.vx2, -s.vy2};
    return {s.ux1, s.uy1, s.ux2, s.uy2};
}

}  // namespace

void set_scene_window(Screen& screen, const Scenario& s) {
    const float half_width = static_cast<float>(double{s.R} * 640.0 / 480.0);
    screen.set_world_window(-half_width, -s.R, half_width, s.R);
}

PixelBox draw_particle_1(Screen& screen, const Scenario& s, float x, float y, int colour) {
    return screen.circle(x, y, s.r, colour);
}

PixelBox draw_particle_2(Screen& screen, const Scenario& s, float x, float y, int colour) {
    return screen.circle(x, y, radius_of_particle_2(s), colour);
}

void draw_start_picture(Screen& screen, const Scenario& s) {
    draw_particle_1(screen, s, -s.vx1, -s.vy1, colour_particle_1);
    draw_particle_2(screen, s, -s.vx2, -s.vy2, colour_particle_2);
}

void draw_replay_frame(Screen& screen, const Scenario& s, Phase phase, const Centres& erased,
                       const Centres& drawn, PathLines lines) {
    const PixelBox changed[] = {
        draw_particle_1(screen, s, erased.x1, erased.y1, colour_background),
        draw_particle_2(screen, s, erased.x2, erased.y2, colour_background),
        draw_particle_1(screen, s, drawn.x1, drawn.y1, colour_particle_1),
        draw_particle_2(screen, s, drawn.x2, drawn.y2, colour_particle_2),
    };
    const PathEnds e = path_ends(s, phase);
    if (lines == PathLines::whole) {
        screen.line(e.x1, e.y1, 0, 0, colour_particle_1);
        screen.line(0, 0, e.x2, e.y2, colour_particle_2);
        return;
    }
    // Elsewhere the lines are on the screen from earlier frames, and no circle touched them.
    for (const PixelBox& part : changed) {
        screen.line_within(part, e.x1, e.y1, 0, 0, colour_particle_1);
        screen.line_within(part, 0, 0, e.x2, e.y2, colour_particle_2);
    }
}

}  // namespace kolmera
