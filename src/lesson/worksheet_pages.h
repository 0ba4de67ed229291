// The lesson's pages laid out, each an A4 page in millimetres: a worksheet's students' page
// and answers page, and the documents the lesson hands out, page by page in one loop.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "lesson/page.h"
#include "lesson/worksheet.h"
#include "lesson/worksheet_strobe.h"

namespace kolmera {

void draw_students_page(Page& page, const Worksheet& sheet);
// The layout of the students' page's strobe picture of `s`: whether its phases read clean.
StrobeLayout students_strobe_layout(const Scenario& s, int exposures);
void draw_answers_page(Page& page, const Worksheet& sheet);

// A student's name as both pages print it: shortened with an ellipsis where it is too long
// for its line at 8 pt.
std::string name_on_pages(const std::string& name);

// A sheet's web address takes at most this many lines at the foot of its pages, at 8 pt.
inline constexpr std::size_t web_address_lines = 2;
bool web_address_fits(const Worksheet& sheet);
// How many bytes of the school's `page` (an ASCII address) leave every sheet's address room
// in those lines with its QR code beside them.
std::size_t web_address_room(const std::vector<Worksheet>& sheets, const std::string& page);

// The pages of a document: for a class the summary first (headed by the command that makes
// the class again), then for each sheet its students' page and its answers page, as asked.
struct DocumentPages {
    bool summary = false, students = false, answers = false;
    std::string class_command;
};

// Lays out the document's pages in order, handing each to `take` as it is finished.
void lay_out_pages(const std::vector<Worksheet>& sheets, const DocumentPages& which,
                   const std::function<void(const Page&)>& take);

}  // namespace kolmera
