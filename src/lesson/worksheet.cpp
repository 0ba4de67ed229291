#include "lesson/worksheet.h"

#include "lesson/page_document.h"
#include "lesson/worksheet_pages.h"
#include "platform/options/file_name_ending.h"

namespace kolmera {

WorksheetFormat worksheet_format(const std::string& file_name) {
    return ends_with_ignoring_case(file_name, ".svg") ? WorksheetFormat::svg : WorksheetFormat::pdf;
}

bool write_worksheet(const Worksheet& sheet, WorksheetFormat format, std::FILE* file, std::string& error) {
    const bool svg = format == WorksheetFormat::svg;
    return write_document(
        format, file,
        [&](cairo_t* cr) {
            if (!svg || !sheet.answers) {
                draw_students_page(cr, sheet);
                cairo_show_page(cr);
            }
            if (sheet.answers) {
                draw_answers_page(cr, sheet);
                cairo_show_page(cr);
            }
        },
        error);
}

}  // namespace kolmera
