// What the page shows: the canvas while the program runs, with the screen's text beside it
// for a screen reader, the notice that it has ended afterwards, and full-screen. The page's
// elements are those of page.html: the canvas #screen, its text #screen-text, the notice
// above them #notice, the end page #ended with its buttons #back and #again, the notice
// #unsupported.
#pragma once

#include <string_view>

#include "platform/web/canvas_pixels.h"

namespace kolmera {

// Once, before anything is shown: the notice for browsers that cannot run the program goes;
// should the program stop on an error (no memory left), the notice says so instead of
// leaving a dead picture; a click on the running screen asks for full-screen, and in
// full-screen Esc is asked for through the Keyboard Lock API where the browser has it; the
// picture is smoothed where it shows smaller than its pixels; the end page's share button
// is set up.
void set_up_page();

// The picture shows, and keeps the screen awake.
void show_screen();
// Puts the pixels of `part` on the canvas, the others staying as they are.
void present(const CanvasPixels& pixels, const PixelBox& part);
// The screen's text, rows separated by "\n", in the live region beside the canvas; only the
// rows that changed are put in, so a screen reader announces those.
void show_text(std::string_view rows);
// "Toetsen worden ingevoerd: 41 %" over the picture, or no such line.
void show_progress(int percent);
void hide_progress();
// The program has ended: the canvas goes, "Einde" and the buttons to go on come, the one
// back to the scenario focused, and the screen may dim again.
void show_ended();

void toggle_full_screen();
// False while the browser keeps Esc to itself to leave full-screen; then the first Esc
// leaves full-screen and only a second one reaches the program.
bool escape_reaches_page();

}  // namespace kolmera
