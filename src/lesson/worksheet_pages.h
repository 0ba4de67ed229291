// The worksheet's two pages, each drawn on an A4 page of `cr` in millimetres.
#pragma once

#include <cairo.h>

#include "lesson/worksheet.h"

namespace kolmera {

void draw_students_page(cairo_t* cr, const Worksheet& sheet);
void draw_answers_page(cairo_t* cr, const Worksheet& sheet);

}  // namespace kolmera
