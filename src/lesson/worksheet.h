// The A4 worksheet of a scenario, drawn as vectors with cairo. Page 1, for the students: a
// line for name, class and date, a strobe picture of the collision on a centimetre grid with
// its axes, the masses and the time between exposures (and a velocity that cannot be
// measured at the page's scale), how a velocity and a momentum follow from the picture,
// tables to fill in, the questions and a small gridded box for the momentum parallelograms,
// with the command and the web address (and its QR code) that open the scenario at home.
// Page 2, only with `answers`: the tables filled in with the panel's number templates, the
// totals, the kinetic energy before and after and the share lost, the coefficient of
// restitution and the parallelograms to scale. A PDF holds the pages; an SVG holds one
// page: page 1, or page 2 with `answers`. Every text is Dutch.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "lesson/worksheet_address.h"
#include "model/scenario.h"

namespace kolmera {

struct Worksheet {
    Scenario scenario;
    int exposures = 7;  // per phase, 2 to 25
    bool answers = false;
    ScenarioAddress address;
    // For a class set: the student's name, printed on the name line of page 1 when not empty.
    std::string student_name;
    // A QR code of `address.web_address`, drawn beside it at the foot of page 1 when not
    // empty: rows of modules, true for a dark one, without the quiet zone. The modules fill
    // a square of 25 mm at the page's right margin; the page keeps 4 modules round it light.
    std::vector<std::vector<bool>> address_code;
    // The address is too long for a code a phone reads at that size: a line says so instead.
    bool address_too_long_for_code = false;
};

enum class WorksheetFormat { pdf, svg };

// The format a file name asks for: SVG for a name ending in ".svg" (any case), else PDF.
WorksheetFormat worksheet_format(const std::string& file_name);

// Writes the sheet to the open `file`; false, with `error` saying why (cairo's words), when
// it could not be written. The caller opens the file and keeps or removes it.
bool write_worksheet(const Worksheet& sheet, WorksheetFormat format, std::FILE* file, std::string& error);

}  // namespace kolmera
