#include "display/scene.h"

#include <algorithm>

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

// Both path lines, in the order the first frame draws them, over `part` only.
void draw_path_lines_in(Screen& screen, const PhaseScene& scene, const PixelBox& part) {
    screen.line_within(part, scene.path_1, colour_particle_1);
    screen.line_within(part, scene.path_2, colour_particle_2);
}

// The path lines over the boxes of a particle's erased and drawn circles: in one box around
// both where they touch (between them the lines' pixels show the lines already, and
// drawing them again changes nothing), else in each.
void draw_path_lines_over(Screen& screen, const PhaseScene& scene, const PixelBox& a, const PixelBox& b) {
    const bool touch = !a.empty() && !b.empty() && a.left <= b.right + 1 && b.left <= a.right + 1 &&
                       a.top <= b.bottom + 1 && b.top <= a.bottom + 1;
    if (touch) {
        draw_path_lines_in(screen, scene, {std::min(a.left, b.left), std::min(a.top, b.top),
                                           std::max(a.right, b.right), std::max(a.bottom, b.bottom)});
        return;
    }
    draw_path_lines_in(screen, scene, a);
    draw_path_lines_in(screen, scene, b);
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

PhaseScene draw_first_frame(Screen& screen, const Scenario& s, Phase phase, const Centres& erased,
                            const Centres& drawn) {
    draw_particle_1(screen, s, erased.x1, erased.y1, colour_background);
    draw_particle_2(screen, s, erased.x2, erased.y2, colour_background);
    draw_particle_1(screen, s, drawn.x1, drawn.y1, colour_particle_1);
    draw_particle_2(screen, s, drawn.x2, drawn.y2, colour_particle_2);
    const PathEnds e = path_ends(s, phase);
    screen.line(e.x1, e.y1, 0, 0, colour_particle_1);
    screen.line(0, 0, e.x2, e.y2, colour_particle_2);
    const double radius_1 = screen.pixel_radius(s.r), radius_2 = screen.pixel_radius(radius_of_particle_2(s));
    return {screen.pixel_line(e.x1, e.y1, 0, 0), screen.pixel_line(0, 0, e.x2, e.y2), radius_1, radius_2,
            screen.pixel_circle(drawn.x1, drawn.y1, radius_1), screen.pixel_circle(drawn.x2, drawn.y2, radius_2)};
}

void draw_next_frame(Screen& screen, PhaseScene& scene, const Centres& drawn) {
    const PixelCircle circle_1 = screen.pixel_circle(drawn.x1, drawn.y1, scene.radius_1, scene.drawn_1);
    const PixelCircle circle_2 = screen.pixel_circle(drawn.x2, drawn.y2, scene.radius_2, scene.drawn_2);
    // Erasing and drawing them again would set each of their pixels to what it is.
    if (circle_1 == scene.drawn_1 && circle_2 == scene.drawn_2) return;
    const PixelBox erased_1 = screen.circle(scene.drawn_1, colour_background);
    const PixelBox erased_2 = screen.circle(scene.drawn_2, colour_background);
    const PixelBox drawn_1 = screen.circle(circle_1, colour_particle_1);
    const PixelBox drawn_2 = screen.circle(circle_2, colour_particle_2);
    scene.drawn_1 = circle_1, scene.drawn_2 = circle_2;
    // Elsewhere the lines are on the screen from earlier frames, and no circle touched them.
    draw_path_lines_over(screen, scene, erased_1, drawn_1);
    draw_path_lines_over(screen, scene, erased_2, drawn_2);
}

}  // namespace kolmera
