// What marks a page as one student's and leads back to its scenario: the student's name at
// the right of the head, and the QR code of the web address at the right of the foot, drawn
// as cairo rectangles inside its quiet zone.
#pragma once

#include <cairo.h>

#include <string>

#include "lesson/worksheet.h"

namespace kolmera {

// The name, when the sheet has one.
void draw_student_name(cairo_t* cr, const Worksheet& sheet);

// The width the code takes at the right of the foot, quiet zone and gap included; 0 for none.
double address_code_room_mm(const Worksheet& sheet);

// The code with its right edge at `right` mm and its bottom at `bottom` mm, when it has one.
void draw_address_code(cairo_t* cr, const Worksheet& sheet, double right, double bottom);

// The line that says why a page has no code, or nothing.
std::string address_code_note(const Worksheet& sheet);

}  // namespace kolmera
