// The A4 worksheet of a scenario, drawn as vectors with cairo. Page 1, for the students: a
// strobe picture of the collision on a centimetre grid, the masses and the time between
// exposures, tables to fill in and room for the momentum parallelograms, with the command
// and the web address that open the scenario at home. Page 2, only with `answers`: the
// tables filled in with the panel's number templates, the totals, the kinetic energy, the
// coefficient of restitution and the parallelograms to scale. A .pdf holds the pages; an
// .svg holds one page: page 1, or page 2 with `answers`. Every text is Dutch.
#pragma once

#include <cstdio>
#include <string>

#include "model/scenario.h"
#include "platform/headless/worksheet_address.h"

namespace kolmera {

struct Worksheet {
    Scenario scenario;
    int exposures = 7;  // per phase, 2 to 25
    bool answers = false;
    ScenarioAddress address;
};

enum class SheetFormat { pdf, svg };

// By the name's ending: .svg (in any case) is SVG, anything else PDF.
SheetFormat sheet_format(const std::string& path);

// Writes the sheet into `file`; false, with `error` saying why, when it cannot be written.
bool write_worksheet(const Worksheet& sheet, SheetFormat format, std::FILE* file, std::string& error);

}  // namespace kolmera
