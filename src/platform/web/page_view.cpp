#include "platform/web/page_view.h"

#include <emscripten/emscripten.h>

#include "platform/web/address_share.h"
#include "platform/web/picture_smoothing.h"
#include "platform/web/screen_wake.h"

// The DOM side. `Module.page` keeps what the calls share.
EM_JS(void, page_set_up, (), {
    document.getElementById("unsupported").remove();
    const screen = document.getElementById("screen");
    const page = {
        screen: screen,
        context: screen.getContext("2d", {alpha: false}),
        image: null,
        ended: document.getElementById("ended"),
        again: document.getElementById("again"),
        escapeLocked: false,
    };
    Module.page = page;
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

EM_JS(void, page_show_screen, (), {
    const page = Module.page;
    page.ended.hidden = true;
    page.screen.hidden = false;
});

EM_JS(void, page_present, (const void* pixels, int width, int height, int x, int y, int w, int h), {
    const page = Module.page;
    if (!page.image || page.image.data.buffer !== HEAPU8.buffer)
        page.image = new ImageData(new Uint8ClampedArray(HEAPU8.buffer, pixels, width * height * 4),
                                   width, height);
    page.context.putImageData(page.image, 0, 0, x, y, w, h);
});

EM_JS(void, page_show_ended, (), {
    const page = Module.page;
    page.screen.hidden = true;
    page.ended.hidden = false;
    page.again.focus();
});

EM_JS(void, page_toggle_full_screen, (), { Module.page.toggleFullScreen(); });

EM_JS(int, page_escape_reaches_page, (), {
    return !document.fullscreenElement || Module.page.escapeLocked;
});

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
    page_present(pixels.data(), Framebuffer::width, Framebuffer::height, part.left, part.top,
                 part.right - part.left + 1, part.bottom - part.top + 1);
}
void show_ended() {
    keep_screen_awake(false);
    page_show_ended();
}
void toggle_full_screen() { page_toggle_full_screen(); }
bool escape_reaches_page() { return page_escape_reaches_page() != 0; }

}  // namespace kolmera
