#include "platform/web/picture_smoothing.h"

// In page_library.js.
extern "C" void picture_smoothing_set_up();

namespace kolmera {

void set_up_picture_smoothing() { picture_smoothing_set_up(); }

}  // namespace kolmera
