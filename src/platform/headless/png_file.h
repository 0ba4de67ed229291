// The screen as a 640 x 480 palette PNG with the 16 standard colours.
#pragma once

#include <cstdio>
#include <string>

#include "platform/screen/framebuffer.h"

namespace kolmera {

// Writes the PNG into `file`; false, with `error` saying why, when it cannot be written.
bool write_png(const Framebuffer& fb, std::FILE* file, std::string& error);

}  // namespace kolmera
