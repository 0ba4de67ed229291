// The line a live build prints as it goes, the way back to the scenario, kept ready for a
// signal or error handler that ends the process. It is prepared outside the handler, in a
// buffer that grows to any length there, and written from the handler with nothing but
// write(), which is safe in a signal handler. There is one farewell line in a process.
#pragma once

#include <cstddef>
#include <string_view>

namespace kolmera {

// Keeps `line` (its newline included) for `write_farewell`: a handler that comes while it
// is being prepared finds the line prepared before, whole.
void prepare_farewell(std::string_view line);

// Writes the line last prepared on `fd`, whole; nothing when none was. Safe in a handler.
void write_farewell(int fd);

// Writes `bytes` on `fd` whole, a piece at a time as the file takes them, over interrupted
// writes; stops, false, when the file is gone. Safe in a handler.
bool write_whole(int fd, const char* bytes, std::size_t length);

}  // namespace kolmera
