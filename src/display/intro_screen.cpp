/*
 * Prints the title page and, separately, its prompt, so that a blink repaints one line and not the
 * page. The page must come first, as it clears the screen and would wipe the prompt. Each piece of
 * text gets its colour and position set beforehand, so nothing depends on earlier printing.
 */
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

// KOLMERA_VERSION has to be a string literal, since it is joined to its neighbours by literal
// concatenation.
constexpr std::string_view credits = "kolmera " KOLMERA_VERSION " - vrije software, MIT-licentie";
constexpr std::string_view prompt = "-> Druk een toets...";

}  // namespace

void print_intro_page(Screen& screen) {
    screen.clear();
    // The 17 entries run on from row 6 to row 22, which leaves one free row above the credits.
    screen.move_cursor(6, 1);
    for (const IntroLine& line : intro_lines) {
        screen.set_text_colour(line.colour);
        screen.print_line(line.text);
    }
    screen.set_text_colour(14);
    screen.move_cursor(24, 27);
    screen.print_line(credits);
}

void print_intro_prompt(Screen& screen, int colour) {
    screen.set_text_colour(colour);
    screen.move_cursor(27, 28);
    screen.print_line(prompt);
}

}  // namespace kolmera
