// What the page shows: the canvas while the program runs, the notice that it has ended
// afterwards, and full-screen. The page's elements are those of page.html: the canvas
// #screen, the notice #ended with its button #again, the notice #unsupported.
#pragma once

#include "platform/web/canvas_pixels.h"

namespace kolmera {

// Once, before anything is shown: the notice for browsers that cannot run the program goes;
// a click on the running screen asks for full-screen, and in full-screen Esc is asked for
// through the Keyboard Lock API where the browser has it; the picture is smoothed where it
// shows smaller than its pixels; the end page's share button is set up.
void set_up_page();

// The picture shows, and keeps the screen awake.
void show_screen();
// Puts the pixels of `part` on the canvas, the others staying as they are.
void present(const CanvasPixels& pixels, const PixelBox& part);
// The program has ended: the canvas goes, "Einde" and the button to start again come, and
// the screen may dim again.
void show_ended();

void toggle_full_screen();
// False while the browser keeps Esc to itself to leave full-screen; then the first Esc
// leaves full-screen and only a second one reaches the program.
bool escape_reaches_page();

}  // namespace kolmera
