/*
 * Checks a program's scenario, replay, screen and pixel counts against rules worked out from the
 * starting values, the conservation of momentum, the restitution e and upper bounds on drawing. A
 * check returns an empty string when its rule holds, else a text with the values at fault, and the
 * first broken rule ends it. Comparisons with a tolerance are written negated, so that a NaN
 * counts as a fault. The scenario's checks go from plain ranges to derived quantities, and that
 * order matters.
 */
#include "rules.h"

#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <tuple>
#include <utility>

#include "model/scenario.h"

namespace kolmera::soak {
namespace {

std::string said(const char* format, double a, double b = 0, double c = 0) {
    char text[200];
    std::snprintf(text, sizeof text, format, a, b, c);
    return text;
}

bool within(float value, double low, double high) { return value >= low && value <= high; }

// The keys step the speed by a factor 1.1 and its level by 0.05, the mass and its level
// both by a factor 1.05: the steps counted by a level fix the factor its value has moved.
std::string particle_2_fault(const Scenario& s, const StartValues& start) {
    // A v2level of 1.1 counts (1.1 - 1) / 0.05 = 2 steps, so v2 must be 1.1^2 = 1.21 times its
    // start, which the logarithm turns back into 2.
    const double speed_steps = std::round((double{s.v2level} - 1.0) / 0.05);
    const double speed_factor = std::log(double{s.v2} / start.v2) / std::log(1.1);
    if (!(std::fabs(speed_factor - speed_steps) < 0.05))
        return said("v2 moved by 1.1^%.4f from its start, its level counts %.0f steps",
                    speed_factor, speed_steps);
    const double mass_factor = double{s.m2} / start.m2;
    if (!(std::fabs(mass_factor / s.m2level - 1.0) < 1e-3))
        return said("m2 moved by %.6g from its start, its level is %.6g", mass_factor, s.m2level);

    // Recomputed on a copy and compared exactly: the same arithmetic on the same v2 and phi2 must
    // give the same bits.
    Scenario rule = s;
    apply_velocity_rule(rule);
    if (rule.vx2 != s.vx2 || rule.vy2 != s.vy2)
        return said("velocity (%.9g, %.9g) is not v2 along phi2 (%.9g, ...)", s.vx2, s.vy2,
                    rule.vx2);
    return {};
}

// The restart computed the outcome of the scenario it shows: the momentum before the
// collision, the total shown and the momentum after are one, and the relative velocity is
// turned round, scaled by e (a head-on collision: the line of centres is the relative
// velocity).
std::string outcome_fault(const Scenario& s) {
    // The tolerances grow with the size of the terms; the 1.0 is particle 1's speed, and keeps
    // them above zero when particle 2 is slow.
    const double speed = 1.0 + std::fabs(s.vx2) + std::fabs(s.vy2);
    const double momentum_scale = (double{s.m1} + s.m2) * speed;
    // Unequal masses magnify rounding in the velocity of the lighter particle: masses 1 and 4
    // widen the tolerance by 1 + 4 + 0.25 = 5.25.
    const double mass_ratio = 1.0 + double{s.m2} / s.m1 + double{s.m1} / s.m2;
    for (const auto& [before, total, after] :
         {std::tuple{double{s.m1} * s.vx1 + double{s.m2} * s.vx2, double{s.px},
                     double{s.m1} * s.ux1 + double{s.m2} * s.ux2},
          std::tuple{double{s.m1} * s.vy1 + double{s.m2} * s.vy2, double{s.py},
                     double{s.m1} * s.uy1 + double{s.m2} * s.uy2}}) {
        if (!(std::fabs(total - before) <= 1e-5 * momentum_scale))
            return said("the total momentum %.9g is not the momentum before, %.9g", total, before);
        if (!(std::fabs(after - before) <= 1e-5 * momentum_scale))
            return said("momentum after %.9g is not the momentum before, %.9g", after, before);
    }
    // The sum tested below should vanish: with e = 0.5 and 2 before, -1 after gives -1 + 0.5 * 2 =
    // 0.
    for (const auto& [after, before] :
         {std::pair{double{s.ux1} - s.ux2, double{s.vx1} - s.vx2},
          std::pair{double{s.uy1} - s.uy2, double{s.vy1} - s.vy2}})
        if (!(std::fabs(after + s.e * before) <= 1e-5 * speed * mass_ratio))
            return said("relative velocity after %.9g is not -e times %.9g (e = %.9g)", after,
                        before, s.e);
    return {};
}

std::uint64_t most_pixels_of_a_circle(const Scenario& s, float radius) {
    // A world unit is 239.625 / R pixels across.
    const double pixels = double{radius} * 240.0 / s.R;
    // Radius 0.5 with R = 2 is 60 pixels, bounded by 8 * 63 = 504, well above the circumference of
    // about 377. The 3 also makes up for the fraction cut off.
    return 8 * (static_cast<std::uint64_t>(pixels) + 3);
}

constexpr std::uint64_t most_pixels_of_a_line = Framebuffer::width + 1;
constexpr std::uint64_t pixels_of_a_cell = 8 * 16;
constexpr std::uint64_t panel_rows = 3;

}  // namespace

StartValues start_values_of(const Scenario& s) { return {s.v2, s.m2, s.R, s.r, s.p, s.pi}; }

std::string start_scenario_fault(const Scenario& s) {
    if (!within(s.phi2, 0.0, 2.0f * s.pi)) return said("start phi2 %.9g", s.phi2);
    if (!(s.v2 > 0.5f && s.v2 <= 2.5f)) return said("start v2 %.9g", s.v2);
    if (!(s.m2 > 0.5f && s.m2 <= 2.5f)) return said("start m2 %.9g", s.m2);
    // dt must be compared with a float literal: the double 0.0002 is a different number and would
    // never match.
    if (s.e != 1 || s.v2level != 1 || s.m2level != 1 || s.dt != 0.0002f)
        return said("start e %.9g, levels %.9g %.9g", s.e, s.v2level, s.m2level);
    return {};
}

std::string scenario_fault(const Scenario& s, const StartValues& start) {
    for (float value : {s.vx1, s.vy1, s.m1, s.phi2, s.v2, s.vx2, s.vy2, s.m2, s.e, s.v2level,
                        s.m2level, s.dt, s.px, s.py, s.ux1, s.uy1, s.ux2, s.uy2, s.p, s.R, s.r,
                        s.pi})
        if (!std::isfinite(value)) return "a value of the scenario is not finite";
    if (s.vx1 != 1 || s.vy1 != 0 || s.m1 != 1)
        return said("particle 1 changed to (%.9g, %.9g), %.9g", s.vx1, s.vy1, s.m1);
    if (s.R != start.R || s.r != start.r || s.p != start.p || s.pi != start.pi)
        return said("the start-up values changed: R %.9g, r %.9g, p %.9g", s.R, s.r, s.p);
    if (s.pi != single_precision_pi() || !(s.R >= 1.1f)) return said("pi %.9g, R %.9g", s.pi, s.R);

    if (!within(s.phi2, 0.0, 2.0f * s.pi)) return said("phi2 %.9g outside [0, 2 pi]", s.phi2);
    // A step is taken only while its limit holds, so a value ends at most one step beyond.
    if (!within(s.v2level, 0.05f - 1e-6, 10.05f + 1e-5)) return said("v2level %.9g", s.v2level);
    // The lowest level is one step down from 0.1, about 0.0952, the highest one step up from 10,
    // 10.5.
    if (!within(s.m2level, 0.1f / 1.05f - 1e-6, 10.0f * 1.05f + 1e-5))
        return said("m2level %.9g", s.m2level);
    if (!within(s.e, -0.05f - 1e-6, 1.0 + 1e-6)) return said("e %.9g", s.e);
    // dt takes only the twenty values 0.00005 k, k = 1 to 20, within rounding.
    const double k = std::round(double{s.dt} / 0.00005);
    // 0.0002 gives k = 4. The 2e-6 allows for rounding but is far below half a step, 0.000025.
    if (!(k >= 1 && k <= 20 && std::fabs(s.dt - k * 0.00005) < 2e-6)) return said("dt %.9g", s.dt);
    // Must come before the checks below, which take the logarithm of v2 and divide by the masses.
    if (!(s.m2 > 0 && s.v2 > 0)) return said("v2 %.9g, m2 %.9g", s.v2, s.m2);

    if (std::string fault = particle_2_fault(s, start); !fault.empty()) return fault;
    return outcome_fault(s);
}

std::string replay_fault(const Replay& r) {
    if (!(r.t >= 0 && r.t <= 1)) return said("t %.9g outside the phase", r.t);
    for (float value : {r.x1, r.y1, r.x2, r.y2})
        if (!std::isfinite(value)) return "a centre is not finite";
    return {};
}

// At departure the centres have moved for about one unit of time from the collision at the origin,
// so positions can be read as velocities: m1 * x1 + m2 * x2 is the total momentum, and x1 - x2 the
// relative velocity after. The phase can end about one dt away from 1, hence the share of dt in
// the tolerances. With masses 1 and 2 at velocities 1 and -0.5 the momentum is 0 and the centre of
// mass must stay at the origin.
std::string departure_fault(const Scenario& s, const Replay& r) {
    const double speed = 1.0 + std::fabs(s.vx2) + std::fabs(s.vy2);
    const double m1 = s.m1, m2 = s.m2;
    for (const auto& [v1, v2, x1, x2] : {std::tuple{double{s.vx1}, double{s.vx2}, double{r.x1}, double{r.x2}},
                                         std::tuple{double{s.vy1}, double{s.vy2}, double{r.y1}, double{r.y2}}}) {
        const double momentum = m1 * v1 + m2 * v2;
        const double moved = m1 * x1 + m2 * x2;
        if (!(std::fabs(moved - momentum) <= s.dt * std::fabs(momentum) + 1e-5 * (m1 + m2) * speed))
            return said("the centre of mass moved %.9g, the momentum before is %.9g", moved, momentum);
        const double apart = x1 - x2, expected = -double{s.e} * (v1 - v2);
        const double mass_ratio = 1.0 + m2 / m1 + m1 / m2;
        if (!(std::fabs(apart - expected) <= s.dt * std::fabs(expected) + 1e-5 * speed * mass_ratio))
            return said("the particles moved %.9g apart, -e times %.9g expected (e = %.9g)", apart,
                        v1 - v2, s.e);
    }
    return {};
}

// One column past the last is allowed, for a cursor left there after a full row.
std::string screen_fault(const Screen& screen) {
    if (screen.cursor_row() < 1 || screen.cursor_row() > Screen::rows ||
        screen.cursor_column() < 1 || screen.cursor_column() > Screen::columns + 1)
        return said("cursor at row %.0f, column %.0f", screen.cursor_row(), screen.cursor_column());
    if (screen.text_colour() < 0 || screen.text_colour() > 15)
        return said("text colour %.0f", screen.text_colour());
    return {};
}

std::string palette_fault(const Framebuffer& fb) {
    for (std::size_t i = 0; i < fb.pixels.size(); ++i)
        if (fb.pixels[i] > 15)
            return said("pixel %.0f has colour %.0f", static_cast<double>(i), fb.pixels[i]);
    return {};
}

std::string phase_fault(long frames, float dt) {
    // Adding dt up in single precision can gain or lose a frame. At dt 0.0002 about 5001 frames
    // are expected, within 5; at 0.001, 1001 within 1.
    const double about = 1.0 / dt + 1.0;
    if (!(std::fabs(frames - about) <= 1e-3 * about))
        return said("a phase of %.0f frames, about %.0f expected (dt %.9g)", frames, about, dt);
    return {};
}

std::uint64_t most_pixels_of_a_frame(const Scenario& s) {
    // Erase and draw both particles, then the two path lines.
    return 2 * most_pixels_of_a_circle(s, s.r) +
           2 * most_pixels_of_a_circle(s, radius_of_particle_2(s)) + 2 * most_pixels_of_a_line;
}

std::uint64_t most_pixels_of_a_restart(const Scenario& s) {
    // The panel is 3 * 80 * 128 = 30720 pixels. Each particle counts once here, as there is no old
    // picture to erase.
    return panel_rows * Screen::columns * pixels_of_a_cell + most_pixels_of_a_circle(s, s.r) +
           most_pixels_of_a_circle(s, radius_of_particle_2(s)) + most_pixels_of_a_diagram();
}

std::uint64_t most_pixels_of_a_diagram() { return 14 * most_pixels_of_a_line; }

std::uint64_t most_pixels_of_the_intro() {
    // 30 * 80 * 128 = 307200, the whole 640 by 480 picture.
    return std::uint64_t{Screen::rows} * Screen::columns * pixels_of_a_cell;
}

}  // namespace kolmera::soak
