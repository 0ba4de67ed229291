/*
 * Draws a worksheet's pages with cairo onto a PDF or SVG surface that streams into the caller's
 * open file. write_worksheet picks the surface and the pages; the bytes leave through
 * write_to_file, and a write that falls short comes back as the surface's status, which becomes
 * the error text.
 */
#include "lesson/worksheet.h"

#include <cairo-pdf.h>
#include <cairo-svg.h>
#include <fontconfig/fontconfig.h>

#include <cctype>

#include "lesson/worksheet_drawing.h"
#include "lesson/worksheet_pages.h"

namespace kolmera {

namespace {

cairo_status_t write_to_file(void* file, const unsigned char* bytes, unsigned int length) {
    return std::fwrite(bytes, 1, length, static_cast<std::FILE*>(file)) == length ? CAIRO_STATUS_SUCCESS
                                                                                  : CAIRO_STATUS_WRITE_ERROR;
}

}  // namespace

WorksheetFormat worksheet_format(const std::string& file_name) {
    std::string end = file_name.size() >= 4 ? file_name.substr(file_name.size() - 4) : "";
    // tolower takes only unsigned char values or EOF, and a plain char of a UTF-8 name may be
    // negative.
    for (char& c : end) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return end == ".svg" ? WorksheetFormat::svg : WorksheetFormat::pdf;
}

bool write_worksheet(const Worksheet& sheet, WorksheetFormat format, std::FILE* file, std::string& error) {
    const double width = pt(page_width_mm), height = pt(page_height_mm);
    const bool svg = format == WorksheetFormat::svg;
    cairo_surface_t* surface = svg ? cairo_svg_surface_create_for_stream(write_to_file, file, width, height)
                                   : cairo_pdf_surface_create_for_stream(write_to_file, file, width, height);
    if (svg) cairo_svg_surface_restrict_to_version(surface, CAIRO_SVG_VERSION_1_1);
    else cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_TITLE, "Werkblad: botsing van twee deeltjes");
    cairo_t* cr = cairo_create(surface);
    // With answers a PDF gets both pages, but an SVG skips this one and holds the answers alone.
    if (!svg || !sheet.answers) {
        draw_students_page(cr, sheet);
        cairo_show_page(cr);
    }
    if (sheet.answers) {
        draw_answers_page(cr, sheet);
        cairo_show_page(cr);
    }
    cairo_destroy(cr);
    // Finishing writes out what cairo still holds, so the status is read after it and before the
    // surface is let go; read earlier, it could miss a failed last write.
    cairo_surface_finish(surface);
    const cairo_status_t status = cairo_surface_status(surface);
    cairo_surface_destroy(surface);
    // cairo and fontconfig keep their fonts for the life of the process; the sheet is the
    // tool's only text, so they are let go here, and no leak check reports them.
    cairo_debug_reset_static_data();
    FcFini();
    if (status != CAIRO_STATUS_SUCCESS) {
        error = cairo_status_to_string(status);
        return false;
    }
    return true;
}

}  // namespace kolmera
