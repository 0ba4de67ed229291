#include "display/scene.h"

namespace kolmera {

void set_scene_window(Screen& screen, const Scenario& s) {
    const float half_width = static_cast<float>(double{s.R} * 640.0 / 480.0);
    screen.set_world_window(-half_width, -s.R, half_width, s.R);
}

void draw_particle_1(Screen& screen, const Scenario& s, float x, float y, int colour) {
    screen.circle(x, y, s.r, colour);
}

void draw_particle_2(Screen& screen, const Scenario& s, float x, float y, int colour) {
    screen.circle(x, y, radius_of_particle_2(s), colour);
}

void draw_start_picture(Screen& screen, const Scenario& s) {
    draw_particle_1(screen, s, -s.vx1, -s.vy1, colour_particle_1);
    draw_particle_2(screen, s, -s.vx2, -s.vy2, colour_particle_2);
}

void draw_approach_paths(Screen& screen, const Scenario& s) {
    screen.line(-s.vx1, -s.vy1, 0, 0, colour_particle_1);
    screen.line_to(-s.vx2, -s.vy2, colour_particle_2);
}

void draw_departure_paths(Screen& screen, const Scenario& s) {
    screen.line(s.ux1, s.uy1, 0, 0, colour_particle_1);
    screen.line_to(s.ux2, s.uy2, colour_particle_2);
}

}  // namespace kolmera
