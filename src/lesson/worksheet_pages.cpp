/*
 * Turns worksheets into finished pages by adding texts, tables and pictures at millimetre
 * positions, from the head down to a foot that starts at 264 mm. On the students' page a running y
 * carries the height used so far, so a longer note pushes the tables and questions down while the
 * answer lines and the sketch box shrink to make up for it. The answers page keeps fixed positions
 * and takes its numbers from one set of computed answers. The pen colour is state on the page that
 * helpers share, so blocks set it to black before they write. The address checks measure with the
 * same widths, lead text and break characters as the foot.
 */
#include "lesson/worksheet_pages.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "display/number_format.h"
#include "lesson/plain_number.h"
#include "lesson/qr_code.h"
#include "lesson/worksheet_answers.h"
#include "lesson/worksheet_drawing.h"
#include "lesson/worksheet_parallelograms.h"
#include "lesson/worksheet_strobe.h"
#include "lesson/worksheet_summary.h"
#include "lesson/worksheet_table.h"

namespace kolmera {

namespace {

constexpr double text_width_mm = page_text_width_mm;
// 88 + 4 + 88 = 180 mm, the full text width of an A4 page with 15 mm margins; changing one of
// these means changing the gap of 4.0 used where the right column is placed.
constexpr double column_mm = 88.0;  // two columns with 4 mm between them
constexpr double body = 3.0;        // mm, the size of running text
constexpr double small = 2.85;      // mm, just above the smallest (8 pt)
constexpr double name_width_mm = 80.0;  // the name's room on the students' and the answers page

// Where the field overflows or turns exponential, the value to four significant digits.
std::string plain_beside(float value, int integer_places = 3, int decimals = 4) {
    // A leading '%' is the test for a field that cannot show its value; any other field gives an
    // empty string, which callers take as nothing to add.
    if (format_field(value, integer_places, decimals).front() != '%') return "";
    return "= " + four_significant_digits(value).text;
}

// The field as the screen has it, followed by the plain value in brackets only where plain_beside
// returns one.
std::string in_field_and_plain(float value, int integer_places = 3, int decimals = 4) {
    const std::string plain = plain_beside(value, integer_places, decimals);
    return in_field(value, integer_places, decimals) + (plain.empty() ? "" : " (" + plain + ")");
}

std::string vector_of(float x, float y) { return "(" + in_field_and_plain(x) + ", " + in_field_and_plain(y) + ")"; }

void draw_title(Page& page, const std::string& title) {
    set_grey(page, 0.0);
    show_text(page, page_margin_mm, 18.0, 5.5, title, Weight::bold);
}

// The QR code of the address: its modules in a square of code_side_mm, the size a phone
// reads from paper, its top right corner at (right, top); the page keeps four modules round
// it light.
void draw_address_code(Page& page, const std::vector<std::vector<bool>>& code, double right, double top) {
    // Boxes are given by their top left corner, so the side is taken off the right edge.
    page.items.push_back(PageModules{{right - code_side_mm, top, code_side_mm, code_side_mm}, code});
}

// The width of the foot's lines, beside the address's code where it has one.
double footer_width(bool code) { return code ? text_width_mm - code_side_mm - 6.0 : text_width_mm; }

const char* const browser_lead = "In de browser: ";
const char* const address_breaks = "&,";

// The lines that open the scenario at home (a long one wraps), the address's code beside
// them, and on the students' page the request to print at full size.
void draw_footer(Page& page, const Worksheet& sheet, bool print_note) {
    const double top = 264.0, step = 4.2;
    // The same test sets both the drawing of the code and the narrower lines beside it;
    // web_address_fits repeats it, so its answer holds for the foot as printed.
    const bool code = !sheet.address_code.empty();
    const double width = footer_width(code);
    if (code) draw_address_code(page, sheet.address_code, page_margin_mm + text_width_mm, top);
    set_grey(page, 0.0);
    double y = top + 4.0;
    // The wrapping call returns how many lines it took, and y moves on by that many steps, so
    // whatever follows starts below a wrapped command. With one line y goes from 268 to 272.2 mm.
    y += step * show_text_wrapping(page, page_margin_mm, y, body, width, step, "Thuis openen: " + sheet.address.command, " ,");
    // A sheet without a web address leaves y where it is, so the later lines move up instead of
    // leaving a gap.
    if (!sheet.address.web_address.empty())
        y += step * show_text_wrapping(page, page_margin_mm, y, body, width, step, browser_lead + sheet.address.web_address,
                                       address_breaks);
    if (sheet.address_too_long_for_code)
        y += step * show_text_wrapping(page, page_margin_mm, y, body, width, step,
                                       "Dit adres is te lang voor een QR-code die een telefoon van papier leest.", " ");
    if (print_note)
        show_text_wrapping(page, page_margin_mm, y + 1.0, body, width, step,
                           "Druk dit blad af op 100 % (niet passend maken): alleen dan is 1 cm op papier ook 1 cm.", " ");
}

// Cells 0 and 1 are the velocity columns, which have no meaning for a total and are marked unused;
// the momentum cells 2 and 3 stay open to be written in.
TableRow empty_row(const char* label, bool total) {
    TableRow row{label, {}};
    if (total) row.cells[0].unused = row.cells[1].unused = true;
    return row;
}

// A velocity as the panel shows it; a momentum, which the panel does not show, to four
// significant digits of its particle's.
TableCell in_panel_field(float value) { return {in_field(value), plain_beside(value), false}; }
TableCell written(const std::string& text) { return {text, "", false}; }

// Builds the rows of one table, before or after the collision, from both particles' motion. The
// totals arrive as finished strings, so the table shows exactly the text that the first answer
// line below it repeats.
std::array<TableRow, 3> filled_rows(const Motion (&m)[2], const std::string& px, const std::string& py) {
    std::array<TableRow, 3> rows;
    for (int i = 0; i < 2; ++i) {
        // Both components are rounded against the length of the whole momentum, not each against
        // itself: with px = 3 and py = 4 both get 5 as their reference.
        const double length = std::hypot(double{m[i].px}, double{m[i].py});
        rows[static_cast<std::size_t>(i)] = {"deeltje " + std::to_string(i + 1),
                                             {in_panel_field(m[i].vx), in_panel_field(m[i].vy),
                                              written(four_significant_digits(m[i].px, length).text),
                                              written(four_significant_digits(m[i].py, length).text)}};
    }
    // Starting from the empty total row keeps the velocity cells marked unused; only the two
    // momentum cells are filled.
    rows[2] = empty_row("totaal", true);
    rows[2].cells[2] = written(px);
    rows[2].cells[3] = written(py);
    return rows;
}

// A line to write on, from x to x + width at the baseline y.
void writing_line(Page& page, double x, double y, double width) {
    // The line is drawn in grey 0.6 mm under the baseline and the pen goes back to black, which
    // the labels written after it in draw_name_line and draw_questions depend on.
    set_grey(page, 0.55);
    stroke_line(page, x, y + 0.6, x + width, y + 0.6, 0.15);
    set_grey(page, 0.0);
}

// Sets name, class and date from left to right on one baseline, x moving on by each label's
// measured width. The gaps after the first two lines are 4 mm, and the date's line takes what is
// left up to the right margin.
void draw_name_line(Page& page, const Worksheet& sheet, double y) {
    set_grey(page, 0.0);
    double x = page_margin_mm;
    x += show_text(page, x, y, body, "Naam: ") + 0.5;
    // The name starts 1 mm into the line and takes at most 80 mm, so it ends within the 92 mm
    // line; without a name the line stays empty for writing.
    if (!sheet.student_name.empty())
        show_text_fitting(page, x + 1.0, y - 0.3, body, name_width_mm, name_on_pages(sheet.student_name), Weight::bold);
    writing_line(page, x, y, 92.0);
    x += 96.0;
    x += show_text(page, x, y, body, "Klas: ") + 0.5;
    writing_line(page, x, y, 22.0);
    x += 26.0;
    x += show_text(page, x, y, body, "Datum: ") + 0.5;
    writing_line(page, x, y, page_margin_mm + text_width_mm - x);
}

// What the students are given: particle 1 always, the time between exposures, and every
// velocity the picture cannot show at its scale.
std::vector<std::string> given_lines(const Scenario& s, int n, const StrobeLayout& layout) {
    // n exposures have n − 1 intervals between them, so n must be at least 2. For n = 5 the text
    // is "1/4 fase" with 0.25 in the field after it; for n = 2 the fraction 1/1 is written as "1
    // fase".
    const std::string interval = n == 2 ? "1 fase" : "1/" + std::to_string(n - 1) + " fase";
    std::vector<std::string> lines = {
        "Gegeven: m1 = " + in_field(s.m1) + ", (vx1, vy1) = " + vector_of(s.vx1, s.vy1) + "     m2 = " + in_field(s.m2),
        "Tijd tussen twee opnamen: " + interval + " = " + in_field(1.0f / static_cast<float>(n - 1), 1, 4) +
            " (eenheid van tijd: één fase; afstand: de eenheid van de schaal)"};
    // Indexed by particle, then phase (0 before, 1 after the collision), then component, the same
    // order as layout.phases, which the loop reads with the same indices.
    const float velocity[2][2][2] = {{{s.vx1, s.vy1}, {s.ux1, s.uy1}}, {{s.vx2, s.vy2}, {s.ux2, s.uy2}}};
    std::string unseen;
    for (int p = 0; p < 2; ++p)
        for (int phase = 0; phase < 2; ++phase) {
            // Particle 1's velocity before the collision is passed over even when it cannot be
            // measured, because the first line already gives it. Up to three others can end up in
            // the one extra line.
            if (layout.phases[p][phase].measurable || (p == 0 && phase == 0)) continue;
            const std::string i = std::to_string(p + 1);
            unseen += (unseen.empty() ? "" : "     ") + std::string(phase == 0 ? "(vx" + i + ", vy" + i + ")" : "(ux" + i + ", uy" + i + ")") +
                      " = " + vector_of(velocity[p][phase][0], velocity[p][phase][1]);
        }
    if (!unseen.empty()) lines.push_back("Niet te meten op deze schaal: " + unseen);
    return lines;
}

// The student's name at the right of the answers page's head, when the sheet has one.
void draw_student_name(Page& page, const Worksheet& sheet) {
    if (sheet.student_name.empty()) return;
    set_grey(page, 0.0);
    const double size = 4.0, right = page_width_mm - page_margin_mm;
    const std::string name = name_on_pages(sheet.student_name);
    // The width at full size is capped at the room the fitting call shrinks to, so the name ends
    // at the right margin whether or not it had to be made smaller.
    const double width = std::min(text_width(size, name, Weight::bold), name_width_mm);
    show_text_fitting(page, right - width, 10.0, size, name_width_mm, name, Weight::bold);
}

// Each answer on a line of its own, the whole column wide to work on, the lines
// `answer_step` mm apart.
void draw_questions(Page& page, double x, double y, double answer_step) {
    set_grey(page, 0.0);
    show_text(page, x, y, 3.4, "Vragen", Weight::bold);
    // Five question lines and six answers in all. draw_students_page has these counts, and the 3.8
    // mm step below, written into its calculation of answer_step, so a line added here must be
    // counted there too.
    const std::vector<std::pair<std::vector<const char*>, std::vector<const char*>>> questions = {
        {{"1. Totale impuls vóór en na (uit de tabellen):"}, {"vóór (px, py) =", "na (px, py) ="}},
        {{"2. Kinetische energie Ek = ½·m·v², opgeteld:"}, {"vóór Ek =", "na Ek ="}},
        {{"3. Welk deel van Ek ging verloren?"}, {"(vóór − na) / vóór ="}},
        {{"4. Restitutiecoëfficiënt e = |u1 − u2| / |v1 − v2|,", "    met u de snelheden na de botsing en v die vóór:"},
         {"e ="}},
    };
    // y moves down before each line is written, so the heading keeps its own baseline and the last
    // answer stands at y + 5 · 3.8 + 6 · answer_step.
    for (const auto& [question, answers] : questions) {
        for (const char* line : question) {
            y += 3.8;
            show_text_fitting(page, x, y, small, column_mm, line);
        }
        for (const char* answer : answers) {
            y += answer_step;
            show_text_fitting(page, x + 3.0, y, small, column_mm - 3.0, answer);
            writing_line(page, x + 3.0, y, column_mm - 3.0);
        }
    }
}

}  // namespace

// Cut for the bold weight at the smallest size, so the fitting calls that print the result can
// always bring it within the same 80 mm.
std::string name_on_pages(const std::string& name) { return shortened_to_fit(name, name_width_mm, Weight::bold); }

// Counts lines at 8 pt, the size at which the foot starts to wrap, with the lead text included
// because it shares the first line.
bool web_address_fits(const Worksheet& sheet) {
    const bool code = !sheet.address_code.empty();
    return wrapped_lines(footer_width(code), browser_lead + sheet.address.web_address, address_breaks).size() <=
           web_address_lines;
}

// Finds one prefix length that suits all the sheets: room starts at the whole of `page` and can
// only shrink from sheet to sheet. Each sheet's web address is expected to begin with `page`,
// since that many bytes are taken off to leave its scenario part.
std::size_t web_address_room(const std::vector<Worksheet>& sheets, const std::string& page) {
    std::size_t room = page.size();
    for (const Worksheet& sheet : sheets) {
        // The min keeps substr from throwing when an address is shorter than `page`; the scenario
        // part is then empty.
        const std::string scenario = sheet.address.web_address.substr(std::min(page.size(), sheet.address.web_address.size()));
        auto fits = [&](std::size_t length) {
            // Measured at the narrow width beside a code, whether or not this sheet has one now.
            // Cutting by bytes is sound because the page address is ASCII.
            return wrapped_lines(footer_width(true), browser_lead + page.substr(0, length) + scenario, address_breaks).size() <=
                   web_address_lines;
        };
        if (fits(room)) continue;
        // Zero is taken to fit without being tested, so a scenario part too long on its own gives
        // 0.
        std::size_t low = 0;  // fits(low); not fits(room)
        // Halves the gap until low and room are neighbours; low is then the longest that fits.
        // With 40 bytes and a limit of 25 the middles are 20, 30, 25, 27 and 26, ending at low =
        // 25. This relies on a longer prefix never taking fewer lines.
        while (room - low > 1) {
            const std::size_t middle = (low + room) / 2;
            (fits(middle) ? low : room) = middle;
        }
        room = low;
    }
    return room;
}

// The page itself takes its layout from here, so a caller that checks a scenario sees the very
// picture that will be printed.
StrobeLayout students_strobe_layout(const Scenario& s, int exposures) {
    // The box starts at 57 mm, below the three lines that given_lines can return, whose baselines
    // are 46.5, 50.7 and 54.9 mm.
    return lay_out_strobe_picture(s, exposures, {page_margin_mm, 57.0, text_width_mm, 90.0});
}

void draw_students_page(Page& page, const Worksheet& sheet) {
    const Scenario& s = sheet.scenario;
    const int n = sheet.exposures;
    draw_title(page, "Werkblad: botsing van twee deeltjes");
    draw_name_line(page, sheet, 26.0);
    show_text_fitting(page, page_margin_mm, 32.5, body, text_width_mm,
                      "Een stroboscoopopname: beide deeltjes op " + std::to_string(n) +
                          " even ver uit elkaar liggende momenten van de nadering en van het uit elkaar gaan,");
    show_text_fitting(page, page_margin_mm, 36.7, body, text_width_mm,
                      "genummerd in de volgorde van de tijd (" + std::to_string(n) +
                          " is het moment van de botsing). Het kruisje is het botsingspunt.");
    show_text_fitting(page, page_margin_mm, 40.9, body, text_width_mm,
                      "Assen: x naar rechts, y omhoog, de oorsprong in het kruisje. Naar links of naar beneden is een "
                      "component negatief.");

    const StrobeLayout picture = students_strobe_layout(s, n);
    double y = 46.5;
    set_grey(page, 0.0);
    for (const std::string& line : given_lines(s, n, picture)) {
        show_text_fitting(page, page_margin_mm, y, body, text_width_mm, line, Weight::bold);
        y += 4.2;
    }
    draw_strobe_picture(page, picture);
    draw_strobe_legend(page, page_margin_mm, 152.0);
    draw_scale_line(page, 125.0, 151.0, picture.units_per_cm);
    y = 156.5;
    for (const std::string& note : strobe_notes(picture))
        y += 3.4 * show_text_wrapping(page, page_margin_mm, y, small, text_width_mm, 3.4, note, " ");

    set_grey(page, 0.0);
    const char* const method[] = {
        "Snelheid: meet hoe ver een deeltje gaat tussen twee opnamen, reken dat met de schaal om en deel door de tijd ertussen.",
        "Doe dat voor x en y apart: vx = Δx / Δt en vy = Δy / Δt (met hun teken).",
        "Impuls: px = m · vx en py = m · vy; de totale impuls is de som van die van beide deeltjes.",
        "Getallen op dit blad hebben een decimale punt, zoals op het scherm: 0.25 is 0,25.",
    };
    // One line of notes leaves y at 159.9, so the text stays at 162. Two lines leave it at 163.3,
    // and the text starts at 164.3.
    y = std::max(y + 1.0, 162.0);
    for (const char* line : method) {
        show_text_fitting(page, page_margin_mm, y, small, text_width_mm, line);
        y += 3.5;
    }

    // The tables and the questions move down after a second note under the picture, the
    // answers' lines closer together so that they end above the foot.
    const double tables = std::max(178.0, y + 2.0);
    const std::array<TableRow, 3> rows = {empty_row("deeltje 1", false), empty_row("deeltje 2", false),
                                          empty_row("totaal", true)};
    draw_table(page, {page_margin_mm, tables, column_mm, 0}, "Vóór de botsing", rows, 7.0);
    draw_table(page, {page_margin_mm + column_mm + 4.0, tables, column_mm, 0}, "Na de botsing", rows, 7.0);

    // The tables get 34 mm. In the usual case they start at 178 (162 + 4 · 3.5 + 2), which puts
    // the questions at 212.
    const double questions = tables + 34.0;
    // Shares the height left above 261 mm among the six answers after the five question lines: at
    // 212 that is (261 − 212 − 19) / 6 = 5.0 mm, at 215 it is 4.5. The lower bound of 3.6 is
    // reached at 220.4; further down the answers would run past 261.
    draw_questions(page, page_margin_mm, questions, std::clamp((261.0 - questions - 5 * 3.8) / 6, 3.6, 5.0));
    const double right = page_margin_mm + column_mm + 4.0;
    set_grey(page, 0.0);
    show_text_fitting(page, right, questions, small, column_mm, "Teken hier de impulsparallellogrammen (kies een schaal):");
    // The bottom edge stays at 259 mm, so the box loses height as the questions move down: 44 mm
    // high at 212, 41 mm at 215.
    const Box sketch{right, questions + 3.0, column_mm, 259.0 - questions - 3.0};
    draw_light_grid(page, sketch, 5.0);
    draw_footer(page, sheet, true);
}

void draw_answers_page(Page& page, const Worksheet& sheet) {
    const Scenario& s = sheet.scenario;
    const Answers a = answers_of(s);
    draw_title(page, "Antwoorden");
    draw_student_name(page, sheet);
    show_text_fitting(page, page_margin_mm, 25.0, body, text_width_mm,
                      "Snelheden en massa's zoals op het scherm (past een getal niet in zijn vak, dan staat de waarde "
                      "ernaast); de rest op vier cijfers.");
    show_text_fitting(page, page_margin_mm, 29.2, body, text_width_mm,
                      "Getallen met een decimale punt, zoals op het scherm; het CSV-bestand houdt decimale komma's "
                      "voor de spreadsheet.");
    show_text(page, page_margin_mm, 35.0, body, "Gegeven: m1 = " + in_field(s.m1) + "     m2 = " + in_field(s.m2),
              Weight::bold);
    show_text(page, page_margin_mm, 39.2, body,
              "restitutiecoëfficiënt e = " + in_field(s.e, 1, 4) + "   (op het scherm: kolmerascoeff.)", Weight::bold);

    // Each pair is rounded once and its strings are used in both the tables and the answer lines,
    // so the page cannot show two roundings of one total. px and py share the largest momentum as
    // their reference.
    const RoundedPair px = agreeing_totals(a.px_before, a.px_after, a.largest_momentum);
    const RoundedPair py = agreeing_totals(a.py_before, a.py_after, a.largest_momentum);
    const RoundedPair energy = agreeing_totals(a.energy_before, a.energy_after, a.energy_before);
    draw_table(page, {page_margin_mm, 45.0, text_width_mm, 0}, "Vóór de botsing", filled_rows(a.before, px.before, py.before),
               10.0);
    draw_table(page, {page_margin_mm, 89.0, text_width_mm, 0}, "Na de botsing", filled_rows(a.after, px.after, py.after),
               10.0);

    set_grey(page, 0.0);
    double y = 134.0;
    auto line = [&](const std::string& text) {
        show_text_fitting(page, page_margin_mm, y, body, text_width_mm, text);
        y += 5.0;
    };
    line("1. Totale impuls vóór: (px, py) = (" + px.before + ", " + py.before + ")     na: (px, py) = (" + px.after +
         ", " + py.after + ")");
    line("2. Kinetische energie vóór: ½·m1·v1² + ½·m2·v2² = " + energy.before + "     na: ½·m1·u1² + ½·m2·u2² = " +
         energy.after);
    line("3. Verloren deel van de kinetische energie: (vóór − na) / vóór = " +
         four_significant_digits(a.energy_lost, 1.0).text);
    // a.e is empty when the particles have no relative velocity, where the ratio would divide by
    // zero; a sentence then takes the place of the number. The e in the page's head is the
    // scenario's own and is shown either way.
    line(a.e ? "4. e = |u1 − u2| / |v1 − v2| = " + four_significant_digits(*a.e, 1.0).text +
                   "   (u: na de botsing, v: vóór; de verhouding van de relatieve snelheden)"
             : "4. e: de deeltjes hebben geen relatieve snelheid, dus e volgt niet uit de snelheden.");

    show_text(page, page_margin_mm, 160.0, body,
              "Impulsparallellogrammen op schaal: cyaan vóór, bruin na, vanuit één punt; dik: de totale impuls p.");
    // The drawing chooses its scale and returns it, so the scale line can only be drawn after it.
    const double units_per_cm = draw_momentum_parallelograms(page, s, {page_margin_mm, 163.0, text_width_mm, 90.0});
    draw_scale_line(page, page_margin_mm, 257.5, units_per_cm);
    draw_footer(page, sheet, false);
}

// `take` gets a reference to a page that is gone soon after the call, so it must write or copy
// what it needs before it returns. With no page asked for it is not called.
void lay_out_pages(const std::vector<Worksheet>& sheets, const DocumentPages& which,
                   const std::function<void(const Page&)>& take) {
    if (which.summary)
        for (const Page& page : class_summary_pages(sheets, which.class_command)) take(page);
    for (const Worksheet& sheet : sheets) {
        if (which.students) {
            // A new page for each drawing keeps items and pen colour from carrying over to the
            // next.
            Page page;
            draw_students_page(page, sheet);
            take(page);
        }
        if (which.answers) {
            Page page;
            draw_answers_page(page, sheet);
            take(page);
        }
    }
}

}  // namespace kolmera
