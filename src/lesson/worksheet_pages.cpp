#include "lesson/worksheet_pages.h"

#include <cstdio>

#include "display/number_format.h"
#include "lesson/worksheet_answers.h"
#include "lesson/worksheet_drawing.h"
#include "lesson/worksheet_parallelograms.h"
#include "lesson/worksheet_strobe.h"
#include "lesson/worksheet_table.h"

namespace kolmera {

namespace {

constexpr double left_mm = 15.0;
constexpr double text_width_mm = page_width_mm - 2 * left_mm;
constexpr double body = 3.0;  // mm, the size of running text

// A value in the panel's field "###.####" (or another), without its leading spaces.
std::string in_field(float value, int integer_places = 3, int decimals = 4) {
    const std::string field = format_field(value, integer_places, decimals);
    return field.substr(field.find_first_not_of(' '));
}

// Where the field overflows or turns exponential, the plain value in scientific notation.
std::string plain_beside(float value, int integer_places = 3, int decimals = 4) {
    if (format_field(value, integer_places, decimals).front() != '%') return "";
    char text[32];
    std::snprintf(text, sizeof text, "= %.5e", double{value});
    return text;
}

std::string in_field_and_plain(float value, int integer_places = 3, int decimals = 4) {
    const std::string plain = plain_beside(value, integer_places, decimals);
    return in_field(value, integer_places, decimals) + (plain.empty() ? "" : " (" + plain.substr(2) + ")");
}

std::string masses(const Scenario& s) {
    return "m1 = " + in_field(s.m1) + "     m2 = " + in_field(s.m2);
}

void draw_title(cairo_t* cr, const std::string& title) {
    set_grey(cr, 0.0);
    show_text(cr, left_mm, 18.0, 5.5, title, Weight::bold);
}

// The lines that open the scenario at home, and the request to print at full size.
void draw_footer(cairo_t* cr, const Worksheet& sheet, bool print_note) {
    set_grey(cr, 0.0);
    double y = 277.0;
    show_text_fitting(cr, left_mm, y, body, text_width_mm, "Thuis openen: " + sheet.address.command);
    if (!sheet.address.web_address.empty())
        show_text_fitting(cr, left_mm, y += 4.5, body, text_width_mm, "In de browser: " + sheet.address.web_address);
    if (print_note)
        show_text(cr, left_mm, y += 4.5, body,
                  "Druk dit blad af op 100 % (niet passend maken): alleen dan is 1 cm op papier ook 1 cm.");
}

TableRow empty_row(const char* label, bool total) {
    TableRow row{label, {}};
    if (total) row.cells[0].unused = row.cells[1].unused = true;
    return row;
}

TableCell filled(float value) { return {in_field(value), plain_beside(value), false}; }

std::array<TableRow, 3> filled_rows(const Motion (&m)[2], float px, float py) {
    std::array<TableRow, 3> rows;
    for (int i = 0; i < 2; ++i)
        rows[static_cast<std::size_t>(i)] = {"deeltje " + std::to_string(i + 1),
                                             {filled(m[i].vx), filled(m[i].vy), filled(m[i].px), filled(m[i].py)}};
    rows[2] = empty_row("totaal", true);
    rows[2].cells[2] = filled(px);
    rows[2].cells[3] = filled(py);
    return rows;
}

}  // namespace

void draw_students_page(cairo_t* cr, const Worksheet& sheet) {
    const Scenario& s = sheet.scenario;
    const int n = sheet.exposures;
    draw_title(cr, "Werkblad: botsing van twee deeltjes");
    show_text(cr, left_mm, 25.0, body,
              "Een stroboscoopopname: beide deeltjes op " + std::to_string(n) +
                  " even ver uit elkaar liggende momenten van de nadering en van het");
    show_text(cr, left_mm, 29.5, body,
              "uit elkaar gaan, genummerd in de volgorde van de tijd (" + std::to_string(n) +
                  " is het moment van de botsing). Het kruisje is het botsingspunt.");
    const std::string interval = n == 2 ? "1 fase" : "1/" + std::to_string(n - 1) + " fase";
    show_text_fitting(cr, left_mm, 35.0, body, text_width_mm,
              "Gegeven: " + masses(s) + "     tijd tussen twee opnamen: " + interval + " = " +
                  in_field(1.0f / static_cast<float>(n - 1), 1, 4) + " (eenheid van tijd: één fase)",
              Weight::bold);

    const StrobePicture picture = draw_strobe_picture(cr, s, n, {left_mm, 39.0, text_width_mm, 110.0});
    draw_strobe_legend(cr, left_mm, 155.0);
    draw_scale_line(cr, 125.0, 154.0, picture.units_per_cm);
    double y = 160.0;
    for (const std::string& note : picture.notes) {
        show_text_fitting(cr, left_mm, y, 2.6, text_width_mm, note);
        y += 3.6;
    }

    const std::array<TableRow, 3> rows = {empty_row("deeltje 1", false), empty_row("deeltje 2", false),
                                          empty_row("totaal", true)};
    draw_table(cr, {left_mm, 177.0, 88.0, 0}, "Vóór de botsing", rows, 8.0);
    draw_table(cr, {left_mm + 92.0, 177.0, 88.0, 0}, "Na de botsing", rows, 8.0);

    set_grey(cr, 0.0);
    show_text(cr, left_mm, 216.0, body,
              "Teken hier de impulsparallellogrammen van vóór en na de botsing (kies zelf een schaal):");
    stroke_rectangle(cr, left_mm, 218.5, text_width_mm, 52.0, 0.3);
    draw_footer(cr, sheet, true);
}

void draw_answers_page(cairo_t* cr, const Worksheet& sheet) {
    const Scenario& s = sheet.scenario;
    const Answers a = answers_of(s);
    draw_title(cr, "Antwoorden");
    show_text(cr, left_mm, 25.0, body,
              "De getallen zoals het programma ze toont; waar een getal niet in zijn vak past, staat de waarde ernaast.");
    show_text(cr, left_mm, 31.0, body, "Gegeven: " + masses(s) + "     kolmerascoeff. : " + in_field(s.e, 1, 4),
              Weight::bold);

    draw_table(cr, {left_mm, 39.0, text_width_mm, 0}, "Vóór de botsing", filled_rows(a.before, a.px_before, a.py_before),
               10.0);
    draw_table(cr, {left_mm, 86.0, text_width_mm, 0}, "Na de botsing", filled_rows(a.after, a.px_after, a.py_after),
               10.0);

    set_grey(cr, 0.0);
    double y = 133.0;
    auto line = [&](const std::string& text) {
        show_text_fitting(cr, left_mm, y, body, text_width_mm, text);
        y += 5.0;
    };
    line("Totale impuls vóór: (px, py) = (" + in_field_and_plain(a.px_before) + ", " + in_field_and_plain(a.py_before) + ")");
    line("Totale impuls na:   (px, py) = (" + in_field_and_plain(a.px_after) + ", " + in_field_and_plain(a.py_after) + ")");
    line("Kinetische energie vóór: ½·m1·v1² + ½·m2·v2² = " + in_field_and_plain(a.energy_before));
    line("Kinetische energie na:   ½·m1·u1² + ½·m2·u2² = " + in_field_and_plain(a.energy_after));
    line("Verloren deel van de kinetische energie: (vóór − na) / vóór = " + in_field_and_plain(a.energy_lost, 1, 4));
    line(a.e ? "e = |u1 − u2| / |v1 − v2| = " + in_field_and_plain(*a.e, 1, 4) + "   (de verhouding van de relatieve snelheden)"
             : "e: de deeltjes hebben geen relatieve snelheid, dus e volgt niet uit de snelheden.");

    show_text(cr, left_mm, 166.0, body,
              "Impulsparallellogrammen op schaal: cyaan vóór (omgekeerd uitgezet), bruin na; dik: de totale impuls p.");
    const double units_per_cm = draw_momentum_parallelograms(cr, s, {left_mm, 169.0, text_width_mm, 94.0});
    draw_scale_line(cr, left_mm, 268.5, units_per_cm);
    draw_footer(cr, sheet, false);
}

}  // namespace kolmera
