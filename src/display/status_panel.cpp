#include "display/status_panel.h"

#include "display/number_format.h"
#include "display/scene.h"

namespace kolmera {

float playback_factor(const Scenario& s) { return s.dt / start_dt; }

namespace {

// Particle 2's row is in the particle's own colour; the rest of the panel has its own.
constexpr int colour_values = 7;       // light grey: particle 1 and the playback speed
constexpr int colour_key_hints = 10;   // light green
constexpr int colour_restitution = 6;  // brown

void print_in(Screen& screen, int colour, const std::string& text) {
    screen.set_text_colour(colour);
    screen.print(text);
}

void print_line_in(Screen& screen, int colour, const std::string& text) {
    screen.set_text_colour(colour);
    screen.print_line(text);
}

}  // namespace

void print_status_panel(Screen& screen, const Scenario& s) {
    screen.clear();
    print_in(screen, colour_values,
             fill_template("(vx1,vy1),m1 : (###.####,###.####),###.####   ", {s.vx1, s.vy1, s.m1}));
    print_line_in(screen, colour_key_hints, "[SPATIE=Intro; ESC=End]");
    print_in(screen, colour_particle_2,
             fill_template("(vx2,vy2),m2 : (###.####,###.####),###.####   ", {s.vx2, s.vy2, s.m2}));
    print_line_in(screen, colour_key_hints, "[LT,RT,UP,DN;1,3]");
    screen.move_cursor(28);
    print_in(screen, colour_restitution, fill_template("kolmerascoeff. : #.####   ", {s.e}));
    print_in(screen, colour_key_hints, "[2,5]         ");
    print_in(screen, colour_values,
             fill_template("afspeelsnelheid: x #.##   ", {playback_factor(s)}));
    print_line_in(screen, colour_key_hints, "[+,-]");
}

}  // namespace kolmera
