/*
 * Lays a class's worksheets out as numbered rows on as many pages as they need.
 * class_summary_pages first draws the head on a spare page to learn where the rows start, derives
 * the rows per page from that, and then draws each page's head and rows. Every row goes through
 * summary_row, which works the answers out anew from the sheet's scenario.
 */
#include "lesson/worksheet_summary.h"

#include <algorithm>

#include "lesson/plain_number.h"
#include "lesson/worksheet_answers.h"
#include "lesson/worksheet_drawing.h"

namespace kolmera {

namespace {

constexpr double width_mm = page_text_width_mm;
// The limit is for a row's first baseline; its closing line comes 5.2 mm lower, so a page can be
// filled down to 285.2 mm.
constexpr double row_mm = 7.5, last_row_mm = 280.0;
constexpr double small = 2.85;  // mm, just above the smallest (8 pt)
constexpr double name_mm = 52.0;  // the room of "3. Name"

std::string answers_line(const SummaryRow& row) {
    auto velocity = [](float x, float y) { return "(" + in_field(x) + ", " + in_field(y) + ")"; };
    return "u1 = " + velocity(row.ux1, row.uy1) + "   u2 = " + velocity(row.ux2, row.uy2) + "   p = (" +
           four_significant_digits(row.px, row.largest_momentum).text + ", " +
           four_significant_digits(row.py, row.largest_momentum).text +
           ")   verloren deel van Ek = " + four_significant_digits(row.energy_lost, 1.0).text +
           "   e = " + (row.e ? four_significant_digits(*row.e, 1.0).text : "geen");
}

// The head of a summary page, down to the first row's baseline.
double draw_head(Page& page, int number, int pages, const std::string& command) {
    set_grey(page, 0.0);
    show_text(page, page_margin_mm, 18.0, 5.5, "Antwoorden van de klas", Weight::bold);
    if (pages > 1)
        show_text(page, page_margin_mm + width_mm - 25.0, 18.0, 3.0,
                  "blad " + std::to_string(number) + " van " + std::to_string(pages));
    show_text_fitting(page, page_margin_mm, 25.0, 3.0, width_mm,
                      "Per leerling: de opdracht die zijn scenario opent, de snelheden u1 en u2 na de botsing, "
                      "de totale impuls p,");
    show_text_fitting(page, page_margin_mm, 29.5, 3.0, width_mm,
                      "het verloren deel van de kinetische energie (vóór − na) / vóór en e. Daarna het "
                      "antwoordblad van elke leerling.");
    const double step = 3.8;
    const int lines = show_text_wrapping(page, page_margin_mm, 34.5, 3.0, width_mm, step,
                                         "Deze klas opnieuw maken: " + command, " ");
    // Each further line of the command moves the rows down by one step: one line gives 41.5 mm,
    // three give 49.1 mm.
    return 34.5 + (lines - 1) * step + 7.0;
}

}  // namespace

std::string numbered_name(const std::string& name, int number) {
    // The number's width is taken off the room first, so only the name is shortened and the number
    // stays whole.
    const std::string lead = std::to_string(number) + ". ";
    return lead + shortened_to_fit(name, name_mm - text_width(smallest_text_mm, lead, Weight::bold), Weight::bold);
}

SummaryRow summary_row(const Worksheet& sheet) {
    const Scenario& s = sheet.scenario;
    const Answers a = answers_of(s);
    // Filled by position, so the order must follow SummaryRow's fields; two floats swapped here
    // would still compile. The total momentum is the one before the collision.
    return {sheet.student_name, sheet.address.command, sheet.address.web_address, sheet.written_name,
            s.ux1, s.uy1, s.ux2, s.uy2, a.px_before, a.py_before, a.largest_momentum, a.energy_lost, a.e};
}

std::vector<Page> class_summary_pages(const std::vector<Worksheet>& sheets, const std::string& command) {
    // Only measured, then dropped. The start of the rows depends on the command alone, not on the
    // page number, so one measurement holds for all pages.
    Page measured;
    const double first_row_mm = draw_head(measured, 1, 1, command);
    // The + 1 counts the row on the first baseline itself: from 41.5 mm, 238.5 / 7.5 gives 31
    // whole steps and so 32 rows. A very long command still leaves one row a page, which keeps the
    // division below valid.
    const int per_page = std::max(1, static_cast<int>((last_row_mm - first_row_mm) / row_mm) + 1);
    const int count = static_cast<int>(sheets.size());
    // Rounds up, so 33 rows at 32 a page take 2 pages; an empty class still gets one page with the
    // head.
    std::vector<Page> pages(static_cast<std::size_t>(std::max(1, (count + per_page - 1) / per_page)));
    for (int number = 0; number < static_cast<int>(pages.size()); ++number) {
        Page& page = pages[static_cast<std::size_t>(number)];
        draw_head(page, number + 1, static_cast<int>(pages.size()), command);
        for (int i = number * per_page; i < std::min(count, (number + 1) * per_page); ++i) {
            const SummaryRow row = summary_row(sheets[static_cast<std::size_t>(i)]);
            const double y = first_row_mm + (i - number * per_page) * row_mm;
            set_grey(page, 0.0);
            show_text_fitting(page, page_margin_mm, y, 3.0, name_mm, numbered_name(row.student, i + 1), Weight::bold);
            show_text_fitting(page, page_margin_mm + 55.0, y, small, width_mm - 55.0, row.command);
            show_text_fitting(page, page_margin_mm + 4.0, y + 3.6, small, width_mm - 4.0, answers_line(row));
            set_grey(page, 0.75);
            stroke_line(page, page_margin_mm, y + 5.2, page_margin_mm + width_mm, y + 5.2, 0.15);
        }
    }
    return pages;
}

}  // namespace kolmera
