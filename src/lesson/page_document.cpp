/*
 * Runs a caller's drawing callback on a cairo PDF or SVG surface whose bytes are streamed to an
 * open file, and turns the surface's final status into the result. The file is neither opened nor
 * closed here.
 */
#include "lesson/page_document.h"

#include <cairo-pdf.h>
#include <cairo-svg.h>
#include <fontconfig/fontconfig.h>

#include "lesson/worksheet_drawing.h"

namespace kolmera {

namespace {

// A short write becomes an error status, which cairo keeps on the surface for write_document to
// read at the end.
cairo_status_t write_to_file(void* file, const unsigned char* bytes, unsigned int length) {
    return std::fwrite(bytes, 1, length, static_cast<std::FILE*>(file)) == length ? CAIRO_STATUS_SUCCESS
                                                                                  : CAIRO_STATUS_WRITE_ERROR;
}

}  // namespace

bool write_document(WorksheetFormat format, std::FILE* file, const DrawPages& draw, std::string& error) {
    const double width = pt(page_width_mm), height = pt(page_height_mm);
    const bool svg = format == WorksheetFormat::svg;
    cairo_surface_t* surface = svg ? cairo_svg_surface_create_for_stream(write_to_file, file, width, height)
                                   : cairo_pdf_surface_create_for_stream(write_to_file, file, width, height);
    if (svg) {
        cairo_svg_surface_restrict_to_version(surface, CAIRO_SVG_VERSION_1_1);
    } else {
        cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_TITLE, "Werkblad: botsing van twee deeltjes");
        // An empty date leaves the entry out.
        cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATE_DATE, "");
    }
    cairo_t* cr = cairo_create(surface);
    draw(cr);
    cairo_destroy(cr);
    // Finishing sends the remaining bytes through write_to_file, so the status is read only after
    // it, and before the surface is destroyed.
    cairo_surface_finish(surface);
    const cairo_status_t status = cairo_surface_status(surface);
    cairo_surface_destroy(surface);
    release_fonts();
    if (status != CAIRO_STATUS_SUCCESS) {
        error = cairo_status_to_string(status);
        return false;
    }
    return true;
}

void release_fonts() {
    // cairo's caches hold fontconfig objects, so they go first; cairo in turn needs its contexts
    // and surfaces destroyed before this call.
    cairo_debug_reset_static_data();
    FcFini();
}

}  // namespace kolmera
