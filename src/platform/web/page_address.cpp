#include "platform/web/page_address.h"

#include <emscripten/emscripten.h>

#include <cstdlib>
#include <memory>
#include <string>

EM_JS(char*, address_fragment, (), {
    return allocateUTF8(location.hash.slice(1));
});

EM_JS(void, address_replace_fragment, (const char* fragment), {
    history.replaceState(history.state, "", "#" + UTF8ToString(fragment));
});

EM_JS(void, address_show_notice, (int shown), {
    document.getElementById("notice").hidden = !shown;
    document.body.classList.toggle("noticed", !!shown);
});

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

EM_JS(void, address_show_at_end, (), {
    document.getElementById("address").textContent = location.href;
    const copy = document.getElementById("copy");
    if (copy) copy.textContent = "Adres kopi\u00EBren";
});

namespace kolmera {

ScenarioOptions scenario_in_address(bool& bad) {
    const std::unique_ptr<char, decltype(&std::free)> fragment(address_fragment(), &std::free);
    FragmentReading reading = read_fragment(fragment.get());
    bad = reading.error.has_value();
    return reading.options;
}

void write_address(float first_reading, const std::vector<Key>& keys) {
    address_replace_fragment(scenario_fragment(first_reading, keys).c_str());
}

void set_up_address_copy() { address_set_up_copy(); }
void show_address_at_end() { address_show_at_end(); }

void show_address_notice(bool shown) { address_show_notice(shown ? 1 : 0); }

}  // namespace kolmera
