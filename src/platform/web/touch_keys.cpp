/*
 * Gives each entry of bound_keys a button and types the entry's key when its button reports in.
 * The index alone links the two, so both functions must go by the same table in the same order.
 */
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
    // Does nothing before set-up or for an index outside the table.
    if (type_key && index >= 0 && index < count) type_key(kolmera::bound_keys[index].key);
}

// In page_library.js.
extern "C" {
void touch_keys_add(int index, const char* name, const char* label, const char* action);
void touch_keys_keep_their_activation();
void touch_keys_keep_in_screen_order();
void touch_keys_show_when_touched();
}

namespace kolmera {

void set_up_touch_keys(void (*type)(Key key)) {
    type_key = type;
    int index = 0;
    for (const BoundKey& bound : bound_keys) {
        // The std::string copies supply the terminating null and last only until the call returns.
        touch_keys_add(index++, key_list_name(bound.key).c_str(), std::string(bound.label).c_str(),
                       std::string(bound.action).c_str());
    }
    touch_keys_keep_their_activation();
    touch_keys_keep_in_screen_order();
    touch_keys_show_when_touched();
}

}  // namespace kolmera
