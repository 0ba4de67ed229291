#include "lesson/worksheet_marks.h"

#include <algorithm>

#include "lesson/worksheet_drawing.h"

namespace kolmera {

namespace {

constexpr double code_gap_mm = 2.0;

double module_mm(const QrCode& code) { return code_side_mm / code.width; }

void draw_qr_code(cairo_t* cr, const QrCode& code, double x, double y) {
    const double module = module_mm(code), quiet = quiet_zone_modules * module;
    set_grey(cr, 1.0);
    cairo_rectangle(cr, pt(x - quiet), pt(y - quiet), pt(code_side_mm + 2 * quiet), pt(code_side_mm + 2 * quiet));
    cairo_fill(cr);
    set_grey(cr, 0.0);
    for (int row = 0; row < code.width; ++row)
        for (int column = 0; column < code.width; ++column)
            if (code.dark[static_cast<std::size_t>(row * code.width + column)])
                cairo_rectangle(cr, pt(x + column * module), pt(y + row * module), pt(module), pt(module));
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
    const QrCode& code = sheet.address_code;
    return code.width == 0 ? 0.0 : code_side_mm + quiet_zone_modules * module_mm(code) + code_gap_mm;
}

void draw_address_code(cairo_t* cr, const Worksheet& sheet, double right, double bottom) {
    if (sheet.address_code.width == 0) return;
    draw_qr_code(cr, sheet.address_code, right - code_side_mm, bottom - code_side_mm);
}

std::string address_code_note(const Worksheet& sheet) {
    return sheet.address_too_long_for_code
               ? "Dit webadres is te lang voor een QR-code die een telefoon van papier kan lezen: typ het over."
               : "";
}

}  // namespace kolmera
