/*
 * Draws a titled table of three labelled rows by four columns, working outwards from the top left
 * corner of the box. Shading and text go down first and the rules last, so that the shading does
 * not cover them. The height follows from the row height, not from the box's: rows of 10 mm end 38
 * mm below box.y.
 */
#include "lesson/worksheet_table.h"

namespace kolmera {

void draw_table(Page& page, const Box& box, const std::string& title, const std::array<TableRow, 3>& rows,
                double row_height) {
    const char* const headings[] = {"vx", "vy", "px = m·vx", "py = m·vy"};
    // A box 150 mm wide gives 30 mm for the labels and 30 mm for each of the four columns.
    const double label_width = box.width * 0.2, cell_width = (box.width - label_width) / 4;
    const double heading_height = 6.0, top = box.y + 2.0;
    set_grey(page, 0.0);
    show_text(page, box.x, box.y, 3.4, title, Weight::bold);
    for (int c = 0; c < 4; ++c)
        show_text(page, box.x + label_width + c * cell_width + 1.5, top + 4.3, 3.0, headings[c]);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const double y = top + heading_height + r * row_height;
        set_grey(page, 0.0);
        show_text(page, box.x + 1.5, y + row_height / 2 + 1.1, 3.0, rows[r].label);
        for (int c = 0; c < 4; ++c) {
            const TableCell& cell = rows[r].cells[static_cast<std::size_t>(c)];
            const double x = box.x + label_width + c * cell_width;
            if (cell.unused) {
                page.items.push_back(PageFill{{{x, y, cell_width, row_height}}, {}, {0.88, 0.88, 0.88}});
            }
            set_grey(page, 0.0);
            // A note moves the value up by 1.5 mm to make room: in a row of 10 mm the value's
            // baseline goes from 6.1 to 4.6 mm, with the note at 8.0 mm.
            const double baseline = cell.note.empty() ? y + row_height / 2 + 1.1 : y + row_height / 2 - 0.4;
            if (!cell.value.empty()) show_text_fitting(page, x + 1.5, baseline, 3.0, cell_width - 3, cell.value);
            if (!cell.note.empty()) show_text_fitting(page, x + 1.5, baseline + 3.4, smallest_text_mm, cell_width - 3, cell.note);
        }
    }
    // The rules: between the rows and the columns, and round the whole.
    const double bottom = top + heading_height + rows.size() * row_height;
    set_grey(page, 0.0);
    // One rule more than there are rows; the first, under the headings, is the thicker one.
    for (std::size_t r = 0; r <= rows.size(); ++r) {
        const double y = top + heading_height + r * row_height;
        stroke_line(page, box.x, y, box.x + box.width, y, r == 0 ? 0.3 : 0.15);
    }
    stroke_line(page, box.x + label_width, top, box.x + label_width, bottom, 0.3);
    for (int c = 1; c < 4; ++c) {
        const double x = box.x + label_width + c * cell_width;
        stroke_line(page, x, top, x, bottom, 0.15);
    }
    stroke_rectangle(page, box.x, top, box.width, bottom - top, 0.3);
}

}  // namespace kolmera
