#include "display/intro_screen.h"

#include <string_view>

namespace kolmera {
namespace {

struct IntroLine {
    int colour;
    std::string_view text;
};

constexpr IntroLine intro_lines[] = {
    {11, "                             Kolmera"},
    {11, ""},
    {3, "   Twee botsende deeltjes. "},
    {3, "   Snelheid en massa van tweede deeltje regelbaar (beginwaarden random)."},
    {3, "   Van volledig elastische kolmera tot volledige adsorptie."},
    {3, "   De parallellogrammen tonen de impulsen en het behoud van totale impuls."},
    {3, ""},
    {10, "   CONTROLS :"},
    {10, ""},
    {10, "           SPATIE = deze Intro"},
    {10, "   Pijltjes LT,RT = grootte snelheid deeltje 2"},
    {10, "   Pijltjes UP,DN = richting snelheid deeltje 2"},
    {10, "              1,3 = massa deeltje 2"},
    {10, "              2,5 = elasticiteit van de kolmera"},
    {10, "              +,- = afspeelsnelheid"},
    {10, "              ESC = End"},
    {10, ""},
};

constexpr std::string_view credits = "kolmera 1.0 - vrije software, MIT-licentie";
constexpr std::string_view prompt = "-> Druk een toets...";
constexpr int prompt_first_colour = 11, prompt_second_colour = 5;

}  // namespace

void print_intro_page(Screen& screen) {
    screen.clear();
    screen.move_cursor(6, 1);
    for (const IntroLine& line : intro_lines) {
        screen.set_text_colour(line.colour);
        screen.print_line(line.text);
    }
    screen.set_text_colour(14);
    screen.move_cursor(24, 27);
    screen.print_line(credits);
}

Routine<IntroOutcome> show_intro_screen(Machine& m, Services services) {
    print_intro_page(m.screen);
    int prompt_colour = prompt_first_colour;
    Key key;
    while (key.empty()) {
        m.screen.set_text_colour(prompt_colour);
        m.screen.move_cursor(27, 28);
        m.screen.print_line(prompt);  // covers the last printing exactly: only the colour changes
        // At least one pause for each printing, so that a clock that reads nonsense (NaN)
        // cannot hold the program in a loop that never gives its build control back.
        const float start = services.clock.now();
        do co_yield Pause::wait;
        while (seconds_between(start, services.clock.now()) < 0.5f);
        prompt_colour = prompt_colour == prompt_first_colour ? prompt_second_colour
                                                             : prompt_first_colour;
        key = m.keys.poll();  // once per half second, never during the wait
    }
    co_return key == keys::esc ? IntroOutcome::end : IntroOutcome::carry_on;
}

}  // namespace kolmera
