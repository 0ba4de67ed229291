#include "platform/web/address_share.h"

// In page_library.js.
extern "C" void address_share_set_up();

namespace kolmera {

void set_up_address_share() { address_share_set_up(); }

}  // namespace kolmera
