// The worksheet's two pages, each drawn on an A4 page of `cr` in millimetres.
#pragma once

#include <cairo.h>

#include "lesson/worksheet.h"
#include "lesson/worksheet_strobe.h"

namespace kolmera {

void draw_students_page(cairo_t* cr, const Worksheet& sheet);
// The layout of the students' page's strobe picture of `s`: whether its phases read clean.
StrobeLayout students_strobe_layout(cairo_t* cr, const Scenario& s, int exposures);
void draw_answers_page(cairo_t* cr, const Worksheet& sheet);

}  // namespace kolmera
