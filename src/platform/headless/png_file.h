// The screen as a 640 x 480 palette PNG with the 16 standard colours.
#pragma once

#include <string>

#include "platform/framebuffer.h"

namespace kolmera {

// False, with `error` saying why, when the file cannot be written.
bool write_png(const Framebuffer& fb, const std::string& path, std::string& error);

}  // namespace kolmera
