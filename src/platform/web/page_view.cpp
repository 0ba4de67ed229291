/*
 * Hands the program's view calls to the page's script as plain numbers and pointers. show_screen()
 * and show_ended() form a pair: the first also asks for the screen to stay awake, the second gives
 * that up.
 */
#include "platform/web/page_view.h"

#include "platform/web/address_share.h"
#include "platform/web/picture_smoothing.h"
#include "platform/web/screen_wake.h"

// In page_library.js.
extern "C" {
void page_set_up();
void page_show_screen();
void page_show_text(const char* text, int length);
void page_present(const void* pixels, int width, int height, int x, int y, int w, int h);
void page_show_progress(int percent);
void page_show_ended();
void page_toggle_full_screen();
int page_escape_reaches_page();
}

namespace kolmera {

void set_up_page() {
    page_set_up();
    set_up_picture_smoothing();
    set_up_address_share();
}
void show_screen() {
    page_show_screen();
    keep_screen_awake(true);
}
void present(const CanvasPixels& pixels, const PixelBox& part) {
    // The box's right and bottom edges belong to it, hence the + 1: left 8 and right 15 make 8
    // pixels. The pointer is to the whole picture, not to the part.
    page_present(pixels.data(), Framebuffer::width, Framebuffer::height, part.left, part.top,
                 part.right - part.left + 1, part.bottom - part.top + 1);
}
// A string_view need not end in a null character, so its length goes along.
void show_text(std::string_view rows) { page_show_text(rows.data(), static_cast<int>(rows.size())); }
void show_progress(int percent) { page_show_progress(percent); }
void hide_progress() { page_show_progress(-1); }
void show_ended() {
    keep_screen_awake(false);
    page_show_ended();
}
void toggle_full_screen() { page_toggle_full_screen(); }
bool escape_reaches_page() { return page_escape_reaches_page() != 0; }

}  // namespace kolmera
