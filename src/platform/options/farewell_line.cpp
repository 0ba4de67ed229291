#include "platform/options/farewell_line.h"

#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <string>

namespace kolmera {
namespace {

// Two buffers, so that a handler always finds a whole line: the one not in use is filled,
// growing as it must, then made the current one.
struct Farewell {
    std::string lines[2];
    std::atomic<int> current{-1};  // none prepared yet
};
Farewell farewell;
static_assert(std::atomic<int>::is_always_lock_free, "a handler needs a flag without a lock");

}  // namespace

void prepare_farewell(std::string_view line) {
    const int next = farewell.current.load() == 0 ? 1 : 0;
    farewell.lines[next].assign(line);
    farewell.current.store(next);
}

void write_farewell(int fd) {
    const int line = farewell.current.load();
    if (line >= 0) write_whole(fd, farewell.lines[line].data(), farewell.lines[line].size());
}

bool write_whole(int fd, const char* bytes, std::size_t length) {
    while (length > 0) {
        const ssize_t n = write(fd, bytes, length);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;  // the file is gone: nothing more to do for it
        bytes += n;
        length -= static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace kolmera
