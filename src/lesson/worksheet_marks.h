// The student's name at the right of a page's head, for the teacher's answers page of a
// class set (the students' page has it on its name line).
#pragma once

#include <cairo.h>

#include "lesson/worksheet.h"

namespace kolmera {

// The name, when the sheet has one.
void draw_student_name(cairo_t* cr, const Worksheet& sheet);

}  // namespace kolmera
