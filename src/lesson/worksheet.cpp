#include "lesson/worksheet.h"

#include <cctype>

#include "lesson/page_document.h"
#include "lesson/worksheet_pages.h"

namespace kolmera {

WorksheetFormat worksheet_format(const std::string& file_name) {
    std::string end = file_name.size() >= 4 ? file_name.substr(file_name.size() - 4) : "";
    for (char& c : end) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return end == ".svg" ? WorksheetFormat::svg : WorksheetFormat::pdf;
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
