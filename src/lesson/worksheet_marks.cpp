#include "lesson/worksheet_marks.h"

#include <algorithm>

#include "lesson/qr_code.h"
#include "lesson/worksheet_drawing.h"

namespace kolmera {

namespace {

constexpr double code_gap_mm = 2.0;

using Modules = std::vector<std::vector<bool>>;

double module_mm(const Modules& code) { return code_side_mm / static_cast<double>(code.size()); }

void draw_qr_code(cairo_t* cr, const Modules& code, double x, double y) {
    const double module = module_mm(code), quiet = quiet_zone_modules * module;
    set_grey(cr, 1.0);
    cairo_rectangle(cr, pt(x - quiet), pt(y - quiet), pt(code_side_mm + 2 * quiet), pt(code_side_mm + 2 * quiet));
    cairo_fill(cr);
    set_grey(cr, 0.0);
    for (std::size_t row = 0; row < code.size(); ++row)
        for (std::size_t column = 0; column < code[row].size(); ++column)
            if (code[row][column])
                cairo_rectangle(cr, pt(x + static_cast<double>(column) * module),
                                pt(y + static_cast<double>(row) * module), pt(module), pt(module));
    // One fill for all modules: no hairline seams between neighbours.
    cairo_fill(cr);
}

}  // namespace

void draw_student_name(cairo_t* cr, const Worksheet& sheet) {
    if (sheet.student_name.empty()) return;
    set_grey(cr, 0.0);
    const double size = 4.0, right = page_width_mm - 15.0, most = 80.0;
    const double width = std::min(text_width(cr, size, sheet.student_name, Weight::bold), most);
    show_text_fitting(cr, right - width, 10.0, size, most, sheet.student_name, Weight::bold);
}

double address_code_room_mm(const Worksheet& sheet) {
    const Modules& code = sheet.address_code;
    return code.empty() ? 0.0 : code_side_mm + quiet_zone_modules * module_mm(code) + code_gap_mm;
}

void draw_address_code(cairo_t* cr, const Worksheet& sheet, double right, double bottom) {
    if (sheet.address_code.empty()) return;
    draw_qr_code(cr, sheet.address_code, right - code_side_mm, bottom - code_side_mm);
}

std::string address_code_note(const Worksheet& sheet) {
    return sheet.address_too_long_for_code
               ? "Dit webadres is te lang voor een QR-code die een telefoon van papier kan lezen: typ het over."
               : "";
}

}  // namespace kolmera
