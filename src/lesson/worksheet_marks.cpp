/*
 * Right-aligns the name by measuring it first; the width is capped at 80 mm, so a longer name
 * starts there and is shrunk to fit.
 */
#include "lesson/worksheet_marks.h"

#include <algorithm>

#include "lesson/worksheet_drawing.h"

namespace kolmera {

void draw_student_name(cairo_t* cr, const Worksheet& sheet) {
    if (sheet.student_name.empty()) return;
    set_grey(cr, 0.0);
    const double size = 4.0, right = page_width_mm - 15.0, most = 80.0;
    const double width = std::min(text_width(cr, size, sheet.student_name, Weight::bold), most);
    show_text_fitting(cr, right - width, 10.0, size, most, sheet.student_name, Weight::bold);
}

}  // namespace kolmera
