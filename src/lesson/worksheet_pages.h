// The lesson's pages laid out, each an A4 page in millimetres: a worksheet's students' page
// and answers page, and the documents the lesson hands out, page by page in one loop.
#pragma once

#include <functional>
#include <vector>

#include "lesson/page.h"
#include "lesson/worksheet.h"
#include "lesson/worksheet_strobe.h"

namespace kolmera {

void draw_students_page(Page& page, const Worksheet& sheet);
// The layout of the students' page's strobe picture of `s`: whether its phases read clean.
StrobeLayout students_strobe_layout(const Scenario& s, int exposures);
void draw_answers_page(Page& page, const Worksheet& sheet);

// The pages of a document: for a class the summary first, then for each sheet its students'
// page and its answers page, as asked.
struct DocumentPages {
    bool summary = false, students = false, answers = false;
};

// Lays out the document's pages in order, handing each to `take` as it is finished.
void lay_out_pages(const std::vector<Worksheet>& sheets, const DocumentPages& which,
                   const std::function<void(const Page&)>& take);

}  // namespace kolmera
