/*
 * Judges pictures read back from the screen, either pixel by pixel against the intro page of a
 * headless replay, or as text recognised cell by cell. Waiting for the intro repeats the pixel
 * check on new pictures until it yields a colour.
 */
#include "picture_checks.h"

#include <algorithm>

#include "desktop_program.h"
#include "platform/screen/cell_reading.h"
#include "reference_replay.h"

namespace kolmera::testing {
namespace {

constexpr int prompt_row = 27;  // the prompt's text row, the only one that changes colour

}  // namespace

Picture intro_reference() {
    const ReferenceReplay replay(test_clock);
    return picture_of(replay.framebuffer());
}

int intro_prompt_colour(const Picture& p, const Picture& reference) {
    constexpr int w = Framebuffer::width;
    const int first = (prompt_row - 1) * 16 * w, last = prompt_row * 16 * w;
    int colour = 0;
    for (int i = 0; i < static_cast<int>(p.size()); ++i) {
        if (p[i] == unknown) continue;
        if (i < first || i >= last || reference[i] == 0) {
            if (p[i] != reference[i]) return 0;
        } else {
            // The first pixel of 11 or 5 fixes the colour; a later one that differs, as in a
            // half-changed prompt, gives 0.
            if (colour == 0 && (p[i] == 11 || p[i] == 5)) colour = p[i];
            if (p[i] != colour) return 0;
        }
    }
    return colour;
}

bool intro_appears(const DesktopProgram& program) {
    const Picture reference = intro_reference();
    return program.picture_when([&](const Picture& p) { return intro_prompt_colour(p, reference) != 0; }).has_value();
}

long unknown_pixels(const Picture& p) { return std::count(p.begin(), p.end(), unknown); }

std::string row_text(const Picture& p, int row) {
    Framebuffer fb;
    std::copy(p.begin(), p.end(), fb.pixels.begin());
    std::string text;
    // Each column adds one character, so column 30 is at index 29.
    for (int column = 1; column <= 80; ++column) {
        const CellReading cell = read_cell(fb, row, column);
        text += cell.kind == CellReading::Kind::character ? cell.character
                : cell.kind == CellReading::Kind::blank   ? ' '
                                                          : '?';
    }
    return text;
}

bool shows_panel(const Picture& p) { return row_text(p, 1).starts_with("(vx1,vy1),m1 :"); }

}  // namespace kolmera::testing
