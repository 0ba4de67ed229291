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

// The same, giving up when the file takes nothing for `seconds` (a frozen remote terminal):
// for the writes after a signal. Safe in a handler.
void write_farewell_within(int fd, double seconds);

// Writes `bytes` on `fd` whole, a piece at a time as the file takes them, over interrupted
// writes; stops, false, when the file is gone. Safe in a handler.
bool write_whole(int fd, const char* bytes, std::size_t length);

// Writes `bytes` on `fd` without blocking, waiting for the file to take more at most
// `seconds` each time it takes nothing; false when it gave up or the file is gone. The
// file's flags are as they were afterwards. Safe in a handler.
bool write_within(int fd, const char* bytes, std::size_t length, double seconds);

}  // namespace kolmera
