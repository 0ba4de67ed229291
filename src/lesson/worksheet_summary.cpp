#include "lesson/worksheet_summary.h"

#include <algorithm>

#include "lesson/plain_number.h"
#include "lesson/worksheet_answers.h"
#include "lesson/worksheet_drawing.h"

namespace kolmera {

namespace {

constexpr double width_mm = page_text_width_mm;
constexpr double first_row_mm = 36.0, row_mm = 7.5, last_row_mm = 280.0;

std::string pair(float x, float y) { return "(" + plain_number(x) + ", " + plain_number(y) + ")"; }

std::string answers_line(const SummaryRow& row) {
    return "u1 = " + pair(row.ux1, row.uy1) + "   u2 = " + pair(row.ux2, row.uy2) + "   p = " + pair(row.px, row.py) +
           "   verloren deel van Ek = " + plain_number(row.energy_lost) +
           "   e = " + (row.e ? plain_number(*row.e) : "geen");
}

void draw_head(Page& page, int number, int pages) {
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
}

}  // namespace

SummaryRow summary_row(const Worksheet& sheet) {
    const Scenario& s = sheet.scenario;
    const Answers a = answers_of(s);
    return {sheet.student_name, sheet.address.command, sheet.address.web_address, sheet.written_name,
            s.ux1, s.uy1, s.ux2, s.uy2, a.px_before, a.py_before, a.energy_lost, a.e};
}

std::vector<Page> class_summary_pages(const std::vector<Worksheet>& sheets) {
    const int per_page = static_cast<int>((last_row_mm - first_row_mm) / row_mm);
    const int count = static_cast<int>(sheets.size());
    std::vector<Page> pages(static_cast<std::size_t>(std::max(1, (count + per_page - 1) / per_page)));
    for (int number = 0; number < static_cast<int>(pages.size()); ++number) {
        Page& page = pages[static_cast<std::size_t>(number)];
        draw_head(page, number + 1, static_cast<int>(pages.size()));
        for (int i = number * per_page; i < std::min(count, (number + 1) * per_page); ++i) {
            const SummaryRow row = summary_row(sheets[static_cast<std::size_t>(i)]);
            const double y = first_row_mm + (i - number * per_page) * row_mm;
            set_grey(page, 0.0);
            show_text_fitting(page, page_margin_mm, y, 3.0, 52.0, std::to_string(i + 1) + ". " + row.student, Weight::bold);
            show_text_fitting(page, page_margin_mm + 55.0, y, 2.8, width_mm - 55.0, row.command);
            show_text_fitting(page, page_margin_mm + 4.0, y + 3.6, 2.8, width_mm - 4.0, answers_line(row));
            set_grey(page, 0.75);
            stroke_line(page, page_margin_mm, y + 5.2, page_margin_mm + width_mm, y + 5.2, 0.15);
        }
    }
    return pages;
}

}  // namespace kolmera
