// A document of worksheet pages drawn with cairo, written to a file the caller opened: a PDF
// of any number of pages, or an SVG of one. The same pages give the same bytes: the PDF
// carries no creation date (cairo would write the clock's), so a class set made twice is
// the same file.
#pragma once

#include <cairo.h>

#include <cstdio>
#include <functional>
#include <string>

#include "lesson/worksheet.h"

namespace kolmera {

// Draws the document's pages, each ended with cairo_show_page.
using DrawPages = std::function<void(cairo_t* cr)>;

// False, with `error` saying why (cairo's words), when the file could not be written.
bool write_document(WorksheetFormat format, std::FILE* file, const DrawPages& draw, std::string& error);

// cairo and fontconfig keep their fonts for the life of the process; the sheets are the
// tool's only text, so they are let go once a document is drawn, and no leak check reports
// them. The next text loads them again.
void release_fonts();

}  // namespace kolmera
