/*
 * Draws laid-out worksheet pages with cairo and streams them as PDF or SVG into a file the caller
 * has opened. The three public writers differ in the format and the pages they ask for; all go
 * through write_document, which loads the fonts, makes the surface and hands each finished page to
 * draw_page. Failures are reported as false with a text in error, and part of a document may
 * already have been written by then. Drawing calls are not checked one by one: the surface's
 * status is read once, after it is finished.
 */
#include "lesson/page_document.h"

#include <cairo-ft.h>
#include <cairo-pdf.h>
#include <cairo-svg.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <numbers>
#include <variant>

#include "lesson/page_text.h"
#include "lesson/worksheet_pages.h"

namespace kolmera {

namespace {

// cairo calls this with the FILE as its closure. A short write becomes an error status that the
// surface keeps, which is how write_document learns of it. The stream is neither flushed nor
// closed here, so an error in stdio's own buffer can still appear when the caller does so.
cairo_status_t write_to_file(void* file, const unsigned char* bytes, unsigned int length) {
    return std::fwrite(bytes, 1, length, static_cast<std::FILE*>(file)) == length ? CAIRO_STATUS_SUCCESS
                                                                                  : CAIRO_STATUS_WRITE_ERROR;
}

// 64-bit FNV-1a: exclusive-or first, then multiply, with the product wrapping at 64 bits. Swapping
// the two steps gives other values, and the checksums stored with the fonts would no longer match.
std::uint64_t checksum_of(const std::vector<unsigned char>& bytes) {
    std::uint64_t value = 0xCBF29CE484222325ULL;
    for (unsigned char byte : bytes) value = (value ^ byte) * 0x100000001B3ULL;
    return value;
}

// The two fonts, read whole and checked before FreeType sees them, so the bytes drawn with
// are the bytes measured. cairo and FreeType keep nothing of them once the document is made.
class PageFonts {
public:
    PageFonts() = default;
    // Not copyable: a copy would release the same cairo faces and FreeType library a second time.
    PageFonts(const PageFonts&) = delete;
    PageFonts& operator=(const PageFonts&) = delete;
    // The order matters. FreeType faces must be closed before their library, and cairo closes them
    // through the user data set in load once it drops its last reference. The font bytes are
    // members, so they are freed after this body has run and outlive the faces that read them.
    ~PageFonts() {
        // cairo ignores a null face, so a load that stopped halfway can be cleaned up here too.
        for (cairo_font_face_t* face : faces_) cairo_font_face_destroy(face);
        // cairo keeps faces and fonts in caches of its own; emptied, they let go of the
        // FreeType faces (their user data), and no leak check reports them.
        cairo_debug_reset_static_data();
        if (library_) FT_Done_FreeType(library_);
    }

    bool load(std::string& error) {
        if (FT_Init_FreeType(&library_) != 0) {
            // Null tells the destructor that there is no library to close.
            library_ = nullptr;
            error = "FreeType cannot start";
            return false;
        }
        // The slots must agree with face(): 0 is regular, 1 is bold. When the regular font fails,
        // the bold one is not tried and the first error text stands.
        return load(page_font_regular, 0, error) && load(page_font_bold, 1, error);
    }

    // The face stays owned by this object; it may be used after load has returned true and for as
    // long as the object lives.
    cairo_font_face_t* face(Weight weight) const { return faces_[weight == Weight::bold ? 1 : 0]; }

private:
    bool load(const PageFont& font, int index, std::string& error) {
        std::vector<unsigned char>& bytes = bytes_[index];
        // Cleared so that a value found after a failed open comes from that open and not from an
        // earlier call.
        errno = 0;
        std::ifstream in(font.path, std::ios::binary);
        if (in) bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        // The iterators read the stream's buffer without setting the stream's flags, so this
        // catches a file that did not open. A truncated file is caught by the checksum.
        if (!in && !in.eof()) {
            error = std::string("cannot read the font ") + font.path + ": " +
                    (errno ? std::strerror(errno) : "read error");
            return false;
        }
        if (checksum_of(bytes) != font.checksum) {
            error = std::string("the font ") + font.path +
                    " is not the one the sheets are laid out for: build kolmera again with this font";
            return false;
        }
        FT_Face face = nullptr;
        // FreeType reads from these bytes for as long as the face exists and makes no copy, so the
        // vector must not be changed or freed before the face is closed.
        if (FT_New_Memory_Face(library_, bytes.data(), static_cast<FT_Long>(bytes.size()), 0, &face) != 0) {
            error = std::string("FreeType cannot load the font ") + font.path;
            return false;
        }
        // Without hinting, outlines and advances scale with the text size and are not fitted to a
        // pixel grid.
        faces_[index] = cairo_ft_font_face_create_for_ft_face(face, FT_LOAD_NO_HINTING);
        // cairo recognises user data by the address of its key, so the key has to be static. Both
        // fonts can share it because each is attached to its own cairo face.
        static const cairo_user_data_key_t key{};
        if (cairo_font_face_set_user_data(faces_[index], &key, face,
                                          [](void* f) { FT_Done_Face(static_cast<FT_Face>(f)); }) !=
            CAIRO_STATUS_SUCCESS) {
            // The callback was not attached, so the face has to be closed here.
            FT_Done_Face(face);
            error = "out of memory";
            return false;
        }
        return true;
    }

    FT_Library library_ = nullptr;
    std::vector<unsigned char> bytes_[2];
    cairo_font_face_t* faces_[2] = {nullptr, nullptr};
};

void set_colour(cairo_t* cr, const Colour& c) { cairo_set_source_rgb(cr, c.red, c.green, c.blue); }

void circle_path(cairo_t* cr, const PageCircle& c) {
    // Without a new sub-path, cairo_arc would draw a line from the previous circle's end to this
    // one's start.
    cairo_new_sub_path(cr);
    cairo_arc(cr, pt(c.x), pt(c.y), pt(c.radius), 0, 2 * std::numbers::pi);
}

// The modules as one image, scaled without smoothing: one object in a PDF in place of a
// rectangle for each run of dark modules, which cairo was slow to write. Each module is a
// square of pixels, the image about as fine as a picture of the page at 150 dpi: coarser
// pictures average its pixels (a module's edge grey, as a drawn rectangle's), finer ones
// repeat them, each module several pixels wide and a pixel off at most; one pixel a module
// gave modules of three and four pixels at 150 dpi, which the decoder misread.
void draw_modules_as_image(cairo_t* cr, const PageModules& modules) {
    constexpr double image_dpi = 150.0;
    const int side = static_cast<int>(modules.dark.size());
    // A box 25.4 mm wide with 29 modules: 150 / 29 is about 5.2, rounded up to 6 pixels a module
    // and an image of 174 pixels a side. Rounding up keeps the image at 150 dpi or finer, in whole
    // pixels a module.
    const int pixels_a_module = std::max(1, static_cast<int>(std::ceil(modules.box.width / 25.4 * image_dpi / side)));
    const int image_side = side * pixels_a_module;
    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_RGB24, image_side, image_side);
    // cairo requires a flush before the pixels are touched directly, and the mark_dirty call after
    // it, so that it does not work from an older state of the image.
    cairo_surface_flush(image);
    unsigned char* pixels = cairo_image_surface_get_data(image);
    const int stride = cairo_image_surface_get_stride(image);
    // The pixel pointer is null when the image could not be made; nothing is written then.
    for (int row = 0; row < side && pixels; ++row) {
        unsigned char* first = pixels + row * pixels_a_module * stride;
        // An RGB24 pixel is a whole 32-bit word with its top byte unused, while the stride counts
        // bytes.
        auto* line = reinterpret_cast<std::uint32_t*>(first);
        const std::vector<bool>& dark = modules.dark[static_cast<std::size_t>(row)];
        for (int column = 0; column < side; ++column)
            std::fill_n(line + column * pixels_a_module, pixels_a_module,
                        dark[static_cast<std::size_t>(column)] ? 0x000000u : 0xFFFFFFu);
        // One pixel row is built for the modules and then copied down to make them square.
        for (int copy = 1; copy < pixels_a_module; ++copy) std::memcpy(first + copy * stride, first, stride);
    }
    cairo_surface_mark_dirty(image);
    cairo_save(cr);
    cairo_translate(cr, pt(modules.box.x), pt(modules.box.y));
    // Scaling comes after the move to the box's corner, so that the corner is still given in page
    // units; from here on one unit is one pixel of the image.
    cairo_scale(cr, pt(modules.box.width) / image_side, pt(modules.box.height) / image_side);
    cairo_set_source_surface(cr, image, 0, 0);
    // The filter belongs to the source pattern, so it can be set only once the image is the
    // source.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
    cairo_rectangle(cr, 0, 0, image_side, image_side);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_surface_destroy(image);
}

// The dark modules as a rectangle for each run of them in a row: an SVG image cannot say
// here that it is not to be smoothed, and a smoothed code is blurred.
void draw_modules_as_rectangles(cairo_t* cr, const PageModules& modules) {
    const double module_width = modules.box.width / static_cast<double>(modules.dark.size());
    const double module_height = modules.box.height / static_cast<double>(modules.dark.size());
    for (std::size_t row = 0; row < modules.dark.size(); ++row) {
        const std::vector<bool>& dark = modules.dark[row];
        for (std::size_t column = 0; column < dark.size();) {
            std::size_t end = column;
            while (end < dark.size() && dark[end]) ++end;
            if (end > column)
                cairo_rectangle(cr, pt(modules.box.x + column * module_width), pt(modules.box.y + row * module_height),
                                pt((end - column) * module_width), pt(module_height));
            // Position end is a light module or the end of the row, so it can be skipped. Dark,
            // dark, light, dark gives a rectangle two modules wide at 0, continues at 3 and gives
            // one of a single module there.
            column = end + 1;
        }
    }
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_fill(cr);
}

// Lines across the circles' bounding square, each line's ends outside every circle.
void draw_hatch(cairo_t* cr, const PageHatch& hatch) {
    // Without circles the bounds below would stay infinite.
    if (hatch.circles.empty()) return;
    cairo_save(cr);
    double left = INFINITY, top = INFINITY, right = -INFINITY, bottom = -INFINITY;
    for (const PageCircle& c : hatch.circles) {
        circle_path(cr, c);
        left = std::min(left, c.x - c.radius), right = std::max(right, c.x + c.radius);
        top = std::min(top, c.y - c.radius), bottom = std::max(bottom, c.y + c.radius);
    }
    // Uses the default winding rule: the circles all run the same way round, so where two overlap
    // still counts as inside. The even-odd rule is set after this for that reason.
    cairo_clip(cr);
    // The holes cut out of a rectangle round everything: even-odd leaves them unpainted.
    cairo_rectangle(cr, pt(left - 1), pt(top - 1), pt(right - left + 2), pt(bottom - top + 2));
    // Holes must not overlap: a point in two of them lies within three rectangles, an odd number,
    // and would be hatched after all.
    for (const Box& h : hatch.holes) cairo_rectangle(cr, pt(h.x), pt(h.y), pt(h.width), pt(h.height));
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_clip(cr);
    // Along the line (ux, uy), the page's y pointing down; lines a spacing apart across it.
    const double angle = hatch.angle * std::numbers::pi / 180, ux = std::cos(angle), uy = -std::sin(angle);
    const double cx = (left + right) / 2, cy = (top + bottom) / 2;
    // Half the diagonal reaches the corners at any angle, and one spacing more puts the line ends
    // outside. Bounds of 30 by 40 mm with a spacing of 2 give 25 + 2 = 27, so 28 lines from -27 to
    // 27. The spacing must be above zero or the loop does not advance.
    const double reach = std::hypot(right - left, bottom - top) / 2 + hatch.spacing;
    for (double across = -reach; across <= reach; across += hatch.spacing) {
        // (-uy, ux) is the line's direction turned a quarter, so across moves the line sideways.
        // At 90 degrees ux is 0 and uy is -1: the lines are vertical and x moves by across.
        const double x = cx - uy * across, y = cy + ux * across;
        cairo_move_to(cr, pt(x - ux * reach), pt(y - uy * reach));
        cairo_line_to(cr, pt(x + ux * reach), pt(y + uy * reach));
    }
    set_colour(cr, hatch.colour);
    cairo_set_line_width(cr, pt(hatch.width));
    cairo_stroke(cr);
    cairo_restore(cr);
}

// Items are painted in list order, later ones over earlier ones. Each drawn item sets the colour
// and line width it needs, so nothing depends on what the item before it left behind.
void draw_page(cairo_t* cr, const PageFonts& fonts, const Page& page, WorksheetFormat format) {
    for (const PageItem& item : page.items) {
        if (const auto* text = std::get_if<PageText>(&item)) {
            set_colour(cr, text->colour);
            cairo_set_font_face(cr, fonts.face(text->weight));
            cairo_set_font_size(cr, pt(text->size));
            cairo_move_to(cr, pt(text->x), pt(text->y));
            cairo_show_text(cr, text->text.c_str());
        } else if (const auto* line = std::get_if<PageLine>(&item)) {
            set_colour(cr, line->colour);
            cairo_set_line_width(cr, pt(line->width));
            cairo_move_to(cr, pt(line->x0), pt(line->y0));
            cairo_line_to(cr, pt(line->x1), pt(line->y1));
            cairo_stroke(cr);
        } else if (const auto* frame = std::get_if<PageFrame>(&item)) {
            set_colour(cr, frame->colour);
            cairo_set_line_width(cr, pt(frame->width));
            cairo_rectangle(cr, pt(frame->box.x), pt(frame->box.y), pt(frame->box.width), pt(frame->box.height));
            cairo_stroke(cr);
        } else if (const auto* fill = std::get_if<PageFill>(&item)) {
            set_colour(cr, fill->colour);
            // Rectangles and circles are added to one path, all running the same way round, and
            // filled once; overlaps stay filled.
            for (const Box& r : fill->rectangles) cairo_rectangle(cr, pt(r.x), pt(r.y), pt(r.width), pt(r.height));
            for (const PageCircle& c : fill->circles) circle_path(cr, c);
            cairo_fill(cr);
        } else if (const auto* ring = std::get_if<PageRing>(&item)) {
            set_colour(cr, ring->colour);
            cairo_set_line_width(cr, pt(ring->width));
            circle_path(cr, ring->circle);
            cairo_stroke(cr);
        } else if (const auto* disc = std::get_if<PageDisc>(&item)) {
            cairo_set_line_width(cr, pt(disc->ring_width));
            cairo_new_path(cr);
            cairo_arc(cr, pt(disc->circle.x), pt(disc->circle.y), pt(disc->circle.radius), 0, 2 * std::numbers::pi);
            set_colour(cr, disc->fill);
            // Keeps the path for the ring. The stroke is centred on the edge and goes on after the
            // fill, so a disc of radius 3 with a ring of 0.4 reaches out to 3.2 and its ring is
            // not half covered.
            cairo_fill_preserve(cr);
            set_colour(cr, disc->ring);
            cairo_stroke(cr);
        } else if (const auto* modules = std::get_if<PageModules>(&item)) {
            if (format == WorksheetFormat::svg) draw_modules_as_rectangles(cr, *modules);
            else draw_modules_as_image(cr, *modules);
        } else if (const auto* hatch = std::get_if<PageHatch>(&item)) {
            draw_hatch(cr, *hatch);
        } else if (const auto* clip = std::get_if<PageClip>(&item)) {
            // A cairo clip can only be made smaller, so the state is saved here for the matching
            // unclip to bring back.
            cairo_save(cr);
            cairo_rectangle(cr, pt(clip->box.x), pt(clip->box.y), pt(clip->box.width), pt(clip->box.height));
            cairo_clip(cr);
        } else {
            // PageUnclip is what remains of the variant; a new kind of item needs its own branch
            // above or it would end up here. A restore without a save before it puts the context
            // in an error state, and cairo then ignores further drawing.
            cairo_restore(cr);
        }
    }
}

bool write_document(WorksheetFormat format, std::FILE* file, const std::vector<Worksheet>& sheets,
                    const DocumentPages& which, std::string& error) {
    // Outlives the context and the surface, which are destroyed below before this goes out of
    // scope. Its destructor resets cairo's static data, which must not happen while cairo objects
    // are still in use.
    PageFonts fonts;
    if (!fonts.load(error)) return false;
    const double width = pt(page_width_mm), height = pt(page_height_mm);
    const bool svg = format == WorksheetFormat::svg;
    cairo_surface_t* surface = svg ? cairo_svg_surface_create_for_stream(write_to_file, file, width, height)
                                   : cairo_pdf_surface_create_for_stream(write_to_file, file, width, height);
    if (svg) {
        // The version has to be fixed before anything is drawn.
        cairo_svg_surface_restrict_to_version(surface, CAIRO_SVG_VERSION_1_1);
    } else {
        cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_TITLE, "Werkblad: botsing van twee deeltjes");
        // An empty date leaves the entry out.
        cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATE_DATE, "");
    }
    cairo_t* cr = cairo_create(surface);
    lay_out_pages(sheets, which, [&](const Page& page) {
        draw_page(cr, fonts, page, format);
        cairo_show_page(cr);
    });
    cairo_destroy(cr);
    // Finishing writes out what cairo still holds, through write_to_file, so the status is
    // complete only after this and must be read before the surface is destroyed.
    cairo_surface_finish(surface);
    const cairo_status_t status = cairo_surface_status(surface);
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS) {
        error = cairo_status_to_string(status);
        return false;
    }
    return true;
}

}  // namespace

bool write_worksheet(const Worksheet& sheet, WorksheetFormat format, std::FILE* file, std::string& error) {
    const bool svg = format == WorksheetFormat::svg;
    // The second flag is off only for an SVG with answers, which asks for the third group of pages
    // alone. A PDF with answers asks for both groups, and a sheet without answers asks for the
    // second in either format.
    return write_document(format, file, {sheet}, {false, !svg || !sheet.answers, sheet.answers, ""}, error);
}

bool write_class_sheets(const std::vector<Worksheet>& sheets, std::FILE* file, std::string& error) {
    return write_document(WorksheetFormat::pdf, file, sheets, {false, true, false, ""}, error);
}

bool write_answer_sheet(const std::vector<Worksheet>& sheets, const std::optional<std::string>& class_command,
                        std::FILE* file, std::string& error) {
    // The first flag follows whether a command was given, not whether it has any text.
    return write_document(WorksheetFormat::pdf, file, sheets,
                          {class_command.has_value(), false, true, class_command.value_or("")}, error);
}

}  // namespace kolmera
