// The numbers of a worksheet for a spreadsheet, as spreadsheets set to Dutch read a CSV file:
// UTF-8 led by a byte order mark (so that Excel, too, reads the names right), ';' between
// fields, decimal commas, a Dutch header row, a field with ';', '"' or a line break quoted,
// a text that begins with =, +, - or @ led by an apostrophe so that it is not a formula.
// Numbers are the single-precision values as a person writes them.
#pragma once

#include <cstdio>
#include <vector>

#include "lesson/worksheet.h"

namespace kolmera {

// One scenario: a row per exposure of the strobe picture (its number, the phase, the time
// from the start of the approach in phases, the centres of both particles in world units).
void write_exposure_data(const Worksheet& sheet, std::FILE* file);

// A class set: a row per student with the answers of the summary page.
void write_class_data(const std::vector<Worksheet>& sheets, std::FILE* file);

}  // namespace kolmera
