// The worksheet's two pages, each drawn on an A4 page of `cr` in millimetres.
#pragma once

#include <cairo.h>

#include <string>
#include <vector>

#include "lesson/worksheet.h"

namespace kolmera {

// Returns the notes printed under the strobe picture (a phase thinned out, for instance):
// none where the picture reads clean.
std::vector<std::string> draw_students_page(cairo_t* cr, const Worksheet& sheet);
void draw_answers_page(cairo_t* cr, const Worksheet& sheet);

}  // namespace kolmera
