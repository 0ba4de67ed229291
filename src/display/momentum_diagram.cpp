#include "display/momentum_diagram.h"

#include "display/scene.h"

namespace kolmera {

void draw_momentum_diagram(Screen& screen, const Scenario& s) {
    // Momenta before the collision are laid out reversed, on the side the particles come
    // from; a mass times a velocity is drawn in the same units as the velocity itself.
    const float in2x = -s.m2 * s.vx2, in2y = -s.m2 * s.vy2;
    const float out1x = s.m1 * s.ux1, out1y = s.m1 * s.uy1;
    const float out2x = s.m2 * s.ux2, out2y = s.m2 * s.uy2;

    if (s.m2 > 1) {  // particle 2's momenta reach beyond the ends of its paths
        screen.line(in2x, in2y, -s.vx2, -s.vy2, momentum_colour_before);
        screen.line(s.ux2, s.uy2, out2x, out2y, momentum_colour_after);
    }
    screen.line(-s.vx1, -s.vy1, -s.px, -s.py, momentum_colour_before);
    screen.line_to(in2x, in2y, momentum_colour_before);
    screen.line_to(-s.vx2, -s.vy2, momentum_colour_before);
    screen.line(0, 0, -s.px, -s.py, momentum_colour_before);
    screen.line(0, 0, s.px, s.py, momentum_colour_after);
    screen.line(-s.vx1, -s.vy1, 0, 0, colour_particle_1);
    screen.line(0, 0, -s.vx2, -s.vy2, colour_particle_2);
    screen.line(0, 0, out1x, out1y, momentum_colour_after);
    screen.line_to(s.px, s.py, momentum_colour_after);
    screen.line_to(out2x, out2y, momentum_colour_after);
    screen.line(0, 0, s.ux1, s.uy1, colour_particle_1);
    screen.line(0, 0, s.ux2, s.uy2, colour_particle_2);
}

}  // namespace kolmera
