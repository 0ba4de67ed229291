/*
 * Carries the scenario between the page's address and the program, as the fragment's text in both
 * directions. Changes from outside arrive at kolmera_address_changed(), which passes them to the
 * one function kept in address_opened.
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

// In page_library.js.
extern "C" {
char* address_fragment();
void address_replace_fragment(const char* fragment);
void address_listen_for_changes();
void address_show_notice(const char* text);
void address_set_up_copy();
void address_show_at_end();
}

namespace kolmera {

FragmentReading scenario_in_address() {
    // The string comes from the C heap and is owned here, so it is released with free(), after the
    // reading is made.
    const std::unique_ptr<char, decltype(&std::free)> fragment(address_fragment(), &std::free);
    if (!fragment) std::abort();  // no memory for it: the page says that it has stopped
    return read_fragment(fragment.get());
}

void write_address(float first_reading, const std::vector<Key>& keys) {
    address_replace_fragment(scenario_fragment(first_reading, keys).c_str());
}

void when_address_changes(void (*opened)()) {
    // Stored before listening starts, so that the first change already finds it.
    address_opened = opened;
    address_listen_for_changes();
}

void set_up_address_copy() { address_set_up_copy(); }
void show_address_at_end() { address_show_at_end(); }

void show_address_notice(const std::optional<ScenarioError>& error) {
    // Null stands for no notice; otherwise the temporary string lives until the call returns.
    address_show_notice(error ? address_notice(*error).c_str() : nullptr);
}

}  // namespace kolmera
