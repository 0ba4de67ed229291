/*
 * Drives the page around the program: the canvas, the screen's text, the notice, the end page and
 * full-screen. The C++ functions are thin calls into JavaScript, which keeps the elements and
 * state they share in `Module.page`. set_up_page creates that object, so it must run before the
 * others. After that show_screen and show_ended switch between the running picture and the end
 * page.
 */
#include "platform/web/page_view.h"

#include <emscripten/emscripten.h>

#include "platform/web/address_share.h"
#include "platform/web/picture_smoothing.h"
#include "platform/web/screen_wake.h"

// The DOM side. `Module.page` keeps what the calls share.
EM_JS(void, page_set_up, (), {
    document.getElementById("unsupported").remove();
    const screen = document.getElementById("screen");
    const notice = document.getElementById("notice");
    const page = {
        screen: screen,
        context: screen.getContext("2d", {alpha: false}),
        image: null,
        text: document.getElementById("screen-text"),
        ended: document.getElementById("ended"),
        back: document.getElementById("back"),
        escapeLocked: false,
    };
    Module.page = page;
    // The one line above the picture that says what went wrong; none for empty text.
    page.showNotice = text => {
        notice.textContent = text || "";
        notice.hidden = !text;
        document.body.classList.toggle("noticed", !!text);
    };
    // The picture leaves room for the notice as it wraps.
    new ResizeObserver(() => {
        if (notice.hidden) document.body.style.removeProperty("--notice");
        else document.body.style.setProperty("--notice", notice.offsetHeight + "px");
    }).observe(notice);
    // An exception nobody caught (the program aborted); not a browser's report without one,
    // such as a resize observer's that runs late.
    addEventListener("error", event => {
        if (event.error) page.showNotice("Kolmera is vastgelopen en staat stil. Laad de pagina opnieuw.");
    });
    const fullScreen = () => {
        if (!document.fullscreenElement && document.documentElement.requestFullscreen)
            document.documentElement.requestFullscreen().catch(() => {});
    };
    screen.addEventListener("click", fullScreen);
    document.body.addEventListener("click", event => {
        if (event.target === document.body && page.ended.hidden) fullScreen();
    });
    page.toggleFullScreen = () => {
        if (document.fullscreenElement) document.exitFullscreen().catch(() => {});
        else fullScreen();
    };
    document.addEventListener("fullscreenchange", () => {
        page.escapeLocked = false;
        const keyboard = navigator.keyboard;
        if (!document.fullscreenElement || !keyboard || !keyboard.lock) return;
        keyboard.lock(["Escape"]).then(() => {
            page.escapeLocked = !!document.fullscreenElement;
        }, () => {});
    });
});

// Hiding `ended` also lets a click beside the picture ask for full-screen again, as the body's
// click handler tests it.
EM_JS(void, page_show_screen, (), {
    const page = Module.page;
    page.ended.hidden = true;
    page.screen.hidden = false;
    page.text.hidden = false;
});

// Fits the number of paragraphs to the rows, then writes only the rows whose text differs, so
// unchanged ones leave the DOM alone. The length is passed because a string_view need not end in a
// zero byte.
EM_JS(void, page_show_text, (const char* text, int length), {
    const rows = UTF8ToString(text, length).split("\n");
    const shown = Module.page.text;
    while (shown.children.length > rows.length) shown.lastChild.remove();
    while (shown.children.length < rows.length) shown.append(document.createElement("p"));
    rows.forEach((row, i) => {
        if (shown.children[i].textContent !== row) shown.children[i].textContent = row;
    });
});

// The image is a view of the pixels in WebAssembly memory, not a copy, so it is kept between calls
// and sees new pixels by itself. When the memory grows, its buffer is replaced and the old view is
// dead, hence the comparison. `pixels` is read only when the view is made, so every call must pass
// the same array.
EM_JS(void, page_present, (const void* pixels, int width, int height, int x, int y, int w, int h), {
    const page = Module.page;
    if (!page.image || page.image.data.buffer !== HEAPU8.buffer)
        page.image = new ImageData(new Uint8ClampedArray(HEAPU8.buffer, pixels, width * height * 4),
                                   width, height);
    page.context.putImageData(page.image, 0, 0, x, y, w, h);
});

// The end page is made visible before `back` gets the focus, since an element that is not rendered
// cannot take it.
EM_JS(void, page_show_ended, (), {
    const page = Module.page;
    page.screen.hidden = true;
    page.text.hidden = true;
    page.ended.hidden = false;
    page.back.focus();
});

EM_JS(void, page_toggle_full_screen, (), { Module.page.toggleFullScreen(); });

// In full-screen Esc reaches the page only once the keyboard lock has been granted; until then, or
// where the browser has no such lock, this gives 0.
EM_JS(int, page_escape_reaches_page, (), {
    return !document.fullscreenElement || Module.page.escapeLocked;
});

namespace kolmera {

void set_up_page() {
    page_set_up();
    set_up_picture_smoothing();
    set_up_address_share();
}
// The wake request made here is taken back by show_ended, so the two belong together.
void show_screen() {
    page_show_screen();
    keep_screen_awake(true);
}
void present(const CanvasPixels& pixels, const PixelBox& part) {
    // The box's right and bottom edges are inclusive, hence the + 1: left 8 and right 15 make a
    // width of 8.
    page_present(pixels.data(), Framebuffer::width, Framebuffer::height, part.left, part.top,
                 part.right - part.left + 1, part.bottom - part.top + 1);
}
void show_text(std::string_view rows) { page_show_text(rows.data(), static_cast<int>(rows.size())); }
void show_ended() {
    keep_screen_awake(false);
    page_show_ended();
}
// Browsers grant full-screen only in response to a user's action, so call this from an input
// event; a refusal is ignored.
void toggle_full_screen() { page_toggle_full_screen(); }
bool escape_reaches_page() { return page_escape_reaches_page() != 0; }

}  // namespace kolmera
