/*
 * Carries the scenario between the browser's location and the C++ side. Reading copies the
 * fragment out of JavaScript and parses it; writing formats the clock and keys and replaces the
 * fragment in place. A change from outside comes in through the `hashchange` listener, which calls
 * the one stored callback.
 */
#include "platform/web/page_address.h"

#include <emscripten/emscripten.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "platform/web/address_notice.h"

namespace {

void (*address_opened)() = nullptr;

}  // namespace

// Called by the page's `hashchange` listener.
extern "C" EMSCRIPTEN_KEEPALIVE void kolmera_address_changed() {
    if (address_opened) address_opened();
}

// An empty hash falls back to the query, and slice(1) drops the leading # or ?. The string is
// allocated on the WebAssembly heap, and the caller must free it.
EM_JS(char*, address_fragment, (), {
    return allocateUTF8(location.hash ? location.hash.slice(1) : location.search.slice(1));
});

EM_JS(void, address_replace_fragment, (const char* fragment), {
    history.replaceState(history.state, "", location.pathname + "#" + UTF8ToString(fragment));
});

EM_JS(void, address_listen_for_changes, (), {
    addEventListener("hashchange", () => _kolmera_address_changed());
});

EM_JS(void, address_show_notice, (const char* text), {
    Module.page.showNotice(text ? UTF8ToString(text) : "");
});

// Without clipboard access the button is removed, which is why address_show_at_end checks for it.
EM_JS(void, address_set_up_copy, (), {
    const copy = document.getElementById("copy");
    if (!navigator.clipboard || !navigator.clipboard.writeText) {
        copy.remove();
        return;
    }
    copy.addEventListener("click", () => {
        navigator.clipboard.writeText(location.href).then(
            () => { copy.textContent = "Gekopieerd"; },
            () => { copy.textContent = "Kopi\u00EBren lukt niet"; });
    });
});

// Also puts back the button's label, which a copy at an earlier end may have changed.
EM_JS(void, address_show_at_end, (), {
    document.getElementById("address").textContent = location.href;
    const copy = document.getElementById("copy");
    if (copy) copy.textContent = "Adres kopi\u00EBren";
});

namespace kolmera {

FragmentReading scenario_in_address() {
    const std::unique_ptr<char, decltype(&std::free)> fragment(address_fragment(), &std::free);
    if (!fragment) std::abort();  // no memory for it: the page says that it has stopped
    return read_fragment(fragment.get());
}

void write_address(float first_reading, const std::vector<Key>& keys) {
    address_replace_fragment(scenario_fragment(first_reading, keys).c_str());
}

void when_address_changes(void (*opened)()) {
    address_opened = opened;
    address_listen_for_changes();
}

void set_up_address_copy() { address_set_up_copy(); }
void show_address_at_end() { address_show_at_end(); }

void show_address_notice(const std::optional<ScenarioError>& error) {
    // The temporary string lives until the call returns, and the JavaScript copies the text out
    // before that. Null becomes empty text, which hides the notice.
    address_show_notice(error ? address_notice(*error).c_str() : nullptr);
}

}  // namespace kolmera
