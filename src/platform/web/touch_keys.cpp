#include "platform/web/touch_keys.h"

#include <emscripten/emscripten.h>

#include <string>

#include "control/bound_keys.h"
#include "platform/options/scenario_options.h"

namespace {

void (*type_key)(kolmera::Key) = nullptr;

}  // namespace

// Called by the buttons' handlers, for the key at `index` of the table.
extern "C" EMSCRIPTEN_KEEPALIVE void kolmera_touch_key(int index) {
    constexpr int count = sizeof kolmera::bound_keys / sizeof kolmera::bound_keys[0];
    if (type_key && index >= 0 && index < count) type_key(kolmera::bound_keys[index].key);
}

// One button; `index` is its key's place in the table.
EM_JS(void, touch_keys_add, (int index, const char* name, const char* label, const char* action), {
    const button = document.createElement("button");
    button.type = "button";
    button.dataset.key = UTF8ToString(name);
    button.textContent = UTF8ToString(label);
    // The name begins with what the key shows, so that voice control finds it by its label.
    button.setAttribute("aria-label", UTF8ToString(label) + ": " + UTF8ToString(action));
    // A held key repeats after half a second, twenty times a second, as a keyboard's does.
    let delay = null, repeat = null;
    // A press types the key at once; the click that follows the press is the same tap. A
    // click without a press (assistive technology, a key on a focused button) is a tap.
    let pressed = false;
    const release = () => {
        clearTimeout(delay);
        clearInterval(repeat);
        delay = repeat = null;
    };
    button.addEventListener("pointerdown", event => {
        event.preventDefault();
        release();
        pressed = true;
        // A touch holds on to the key it began on; let go, the key hears the finger leave.
        if (button.hasPointerCapture(event.pointerId)) button.releasePointerCapture(event.pointerId);
        _kolmera_touch_key(index);
        delay = setTimeout(() => { repeat = setInterval(() => _kolmera_touch_key(index), 50); }, 500);
    });
    button.addEventListener("click", () => {
        if (!pressed) _kolmera_touch_key(index);
        pressed = false;
    });
    for (const end of ["pointerup", "pointercancel", "pointerleave"]) button.addEventListener(end, release);
    button.addEventListener("pointercancel", () => { pressed = false; });
    button.addEventListener("contextmenu", event => event.preventDefault());
    document.getElementById("keys").append(button);
});

// Enter or space on a focused key presses that key, through its click: they do not also
// reach the program as keys of their own. The page's keys are read on the window as the
// event goes down, so this listener is set on the window too, before them.
EM_JS(void, touch_keys_keep_their_activation, (), {
    addEventListener("keydown", event => {
        if ((event.key === "Enter" || event.key === " ") && event.target instanceof Element &&
            event.target.closest("#keys button")) event.stopImmediatePropagation();
    }, true);
});

// The buttons show on a touch screen, or from the first touch on.
EM_JS(void, touch_keys_show_when_touched, (), {
    const show = () => document.body.classList.add("touch");
    if (matchMedia("(pointer: coarse)").matches) show();
    else addEventListener("touchstart", show, {once: true, passive: true});
});

namespace kolmera {

void set_up_touch_keys(void (*type)(Key key)) {
    type_key = type;
    int index = 0;
    for (const BoundKey& bound : bound_keys) {
        touch_keys_add(index++, key_list_name(bound.key).c_str(), std::string(bound.label).c_str(),
                       std::string(bound.action).c_str());
    }
    touch_keys_keep_their_activation();
    touch_keys_show_when_touched();
}

}  // namespace kolmera
