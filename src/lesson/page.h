// A finished page of the lesson, as any drawing takes it: what is drawn, in drawing order,
// in millimetres from the top left corner of an A4 page (y down). Texts have their baseline
// start at (x, y) and are `size` mm high, in DejaVu Sans or DejaVu Sans Bold as the page
// text tables measure it; lines and rings are stroked `width` mm wide; a fill fills its
// rectangles and circles as one shape; a square of modules is one picture of them, each
// module a sharp dark or light square; a hatch strokes parallel lines over its circles, as
// one shape, and leaves out its holes; what lies between a clip and its unclip shows only
// inside the clip's box.
#pragma once

#include <string>
#include <variant>
#include <vector>

namespace kolmera {

inline constexpr double page_width_mm = 210.0;
inline constexpr double page_height_mm = 297.0;

struct Colour {
    double red = 0, green = 0, blue = 0;  // 0 to 1
};

enum class Weight { normal, bold };

struct Box {
    double x = 0, y = 0, width = 0, height = 0;  // mm, top left corner
};

struct PageCircle {
    double x, y, radius;
};

struct PageText {
    double x, y, size;
    Weight weight;
    std::string text;  // UTF-8
    Colour colour;
};

struct PageLine {
    double x0, y0, x1, y1, width;
    Colour colour;
};

struct PageFrame {  // a rectangle's outline
    Box box;
    double width;
    Colour colour;
};

struct PageFill {
    std::vector<Box> rectangles;
    std::vector<PageCircle> circles;
    Colour colour;
};

struct PageRing {
    PageCircle circle;
    double width;
    Colour colour;
};

struct PageDisc {  // a filled circle with its ring
    PageCircle circle;
    Colour fill, ring;
    double ring_width;
};

struct PageModules {  // a QR code's symbol
    Box box;
    std::vector<std::vector<bool>> dark;  // rows from the top, as many as a row has modules
};

struct PageHatch {
    std::vector<PageCircle> circles;
    std::vector<Box> holes;      // apart from each other
    double spacing, angle;       // mm between the lines; degrees from the page's x axis, counterclockwise
    double width;
    Colour colour;
};

struct PageClip {
    Box box;
};

struct PageUnclip {};

using PageItem = std::variant<PageText, PageLine, PageFrame, PageFill, PageRing, PageDisc, PageModules, PageHatch,
                              PageClip, PageUnclip>;

struct Page {
    std::vector<PageItem> items;
    Colour pen;  // the colour the layout's next text, line or frame is given
};

}  // namespace kolmera
