// What the page shows: the canvas while the program runs, the notice that it has ended
// afterwards, and full-screen. The page's elements are those of page.html: the canvas
// #screen, the notice #ended with its button #again, the notice #unsupported.
#pragma once

#include "platform/web/canvas_pixels.h"

namespace kolmera {

// Once, before anything is shown: the notice for browsers that cannot run the program goes;
// a click on the running screen asks for full-screen, and in full-screen Esc is asked for
// through the Keyboard Lock API where the browser has it.
void set_up_page();

void show_screen();
// Puts the pixels of `part` on the canvas, the others staying as they are.
void present(const CanvasPixels& pixels, const PixelBox& part);
// The program has ended: the canvas goes, "Einde" and the button to start again come.
void show_ended();

void toggle_full_screen();
// False while the browser keeps Esc to itself to leave full-screen; then the first Esc
// leaves full-screen and only a second one reaches the program.
bool escape_reaches_page();

}  // namespace kolmera
