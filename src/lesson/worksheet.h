// The A4 worksheet of a scenario. Page 1, for the students: a
// line for name, class and date, a strobe picture of the collision on a centimetre grid with
// its axes, the masses and the time between exposures (and a velocity that cannot be
// measured at the page's scale), how a velocity and a momentum follow from the picture,
// tables to fill in, the questions and a small gridded box for the momentum parallelograms,
// with the command and the web address (and its QR code) that open the scenario at home.
// Page 2, only with `answers`: the tables filled in with the panel's number templates, the
// totals, the kinetic energy before and after and the share lost, the coefficient of
// restitution and the parallelograms to scale. A PDF holds the pages; an SVG holds one
// page: page 1, or page 2 with `answers` (lesson/page_document.h). Every text is Dutch.
#pragma once

#include <string>
#include <vector>

#include "model/scenario.h"

namespace kolmera {

// The command and the web address that open a scenario at home: the program started on the
// same clock reading and typed the keys that changed the scenario, as the live builds print
// them when they end.
struct ScenarioAddress {
    std::string command;      // "kolmera --clock 1000.00 --keys 'enter,right*5,3'"
    std::string web_address;  // "kolmera.html#clock=1000.00&keys=enter,right*5,3"; none for
                              // the second build, whose random sequence the page does not have
};

struct Worksheet {
    Scenario scenario;
    int exposures = 7;  // per phase, 2 to 25
    bool answers = false;
    ScenarioAddress address;
    // For a class set: the student's name, printed on the name line of page 1 when not empty,
    // in the page's characters (lesson/name_characters.h), and as written, for the CSV.
    std::string student_name;
    std::string written_name;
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

}  // namespace kolmera
