// The lesson's documents drawn with cairo, each written to a file the caller opened: a PDF of
// any number of pages, or an SVG of one. The pages are laid out (lesson/worksheet_pages.h)
// and drawn as laid out, in DejaVu Sans and DejaVu Sans Bold loaded from the very files the
// layout's tables were made from: a font file that is missing, unreadable or another than
// those fails the document, for its text would stand where the layout did not put it. The
// same pages give the same bytes: the PDF carries no creation date (cairo would write the
// clock's), so a class set made twice is the same file.
//
// Each returns false, with `error` saying why in one line (cairo's words for a file that
// could not be written), when the document was not made.
#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "lesson/worksheet.h"

namespace kolmera {

// The sheet's students' page and, with `answers`, its answers page; an SVG holds only the
// answers page then.
bool write_worksheet(const Worksheet& sheet, WorksheetFormat format, std::FILE* file, std::string& error);

// The students' pages of a class, one each, in one PDF.
bool write_class_sheets(const std::vector<Worksheet>& sheets, std::FILE* file, std::string& error);

// The teacher's file: each sheet's answers page, led for a class by the summary, one row per
// student, under `class_command`, the command that makes the class again; none for one
// scenario.
bool write_answer_sheet(const std::vector<Worksheet>& sheets, const std::optional<std::string>& class_command,
                        std::FILE* file, std::string& error);

}  // namespace kolmera
