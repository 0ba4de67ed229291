// The worksheet's table of one moment (before or after the collision): per particle the
// velocity and the momentum as components, and the total momentum. Empty cells for the
// students; on the answers page each cell holds its value, with a second line where needed.
#pragma once

#include <array>
#include <string>

#include "lesson/worksheet_drawing.h"

namespace kolmera {

struct TableCell {
    std::string value;  // empty: left to fill in
    std::string note;   // a second, smaller line under the value
    bool unused = false;  // shaded: nothing belongs here
};

struct TableRow {
    std::string label;
    std::array<TableCell, 4> cells;  // vx, vy, px, py
};

// The title above the table; rows of `row_height` mm under a heading row.
void draw_table(Page& page, const Box& box, const std::string& title, const std::array<TableRow, 3>& rows,
                double row_height);

}  // namespace kolmera
