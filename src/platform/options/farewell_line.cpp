#include "platform/options/farewell_line.h"

#include <fcntl.h>
#include <poll.h>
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

void write_farewell_within(int fd, double seconds) {
    const int line = farewell.current.load();
    if (line >= 0) write_within(fd, farewell.lines[line].data(), farewell.lines[line].size(), seconds);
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

bool write_within(int fd, const char* bytes, std::size_t length, double seconds) {
    const int flags = fcntl(fd, F_GETFL);
    if (flags < 0) return false;
    // The file's description may be shared with the shell: its blocking is restored below.
    if ((flags & O_NONBLOCK) == 0) fcntl(fd, F_SETFL, flags | O_NONBLOCK);
    const int wait_ms = static_cast<int>(seconds * 1000.0);
    bool whole = true;
    while (length > 0) {
        const ssize_t n = write(fd, bytes, length);
        if (n > 0) {
            bytes += n;
            length -= static_cast<std::size_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        pollfd out{fd, POLLOUT, 0};
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK) && poll(&out, 1, wait_ms) > 0 &&
            (out.revents & POLLOUT) != 0)
            continue;
        whole = false;  // nothing taken for that long, or the file is gone
        break;
    }
    if ((flags & O_NONBLOCK) == 0) fcntl(fd, F_SETFL, flags);
    return whole;
}

}  // namespace kolmera
