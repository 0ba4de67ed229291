#include "platform/headless/output_file.h"

#include <fcntl.h>
#include <limits.h>
#include <stdlib.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace kolmera {

namespace {

constexpr int most_links = 40;  // as many as the kernel follows in a name

// A new file ".k" and six random letters or digits in `folder`, its name in `name`: its
// descriptor, or -1 with errno set.
int open_temporary(int folder, std::string& name) {
    static constexpr char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    for (int attempt = 0; attempt < 100; ++attempt) {
        unsigned char random[6];
        if (getrandom(random, sizeof random, 0) != static_cast<ssize_t>(sizeof random)) return -1;
        name = ".k";
        for (const unsigned char byte : random) name += letters[byte % (sizeof letters - 1)];
        const int fd = openat(folder, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC, 0600);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
}

// Keeps the slash, so a name can be appended directly: "out/a.png" gives "out/", and "a.png" gives
// an empty string.
std::string folder_of(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

// Follows the symlinks in the last part of `path` to the name they lead to, which need not
// exist; false, with errno set, when they cannot be followed.
bool follow_links(std::string& path) {
    for (int links = 0;; ++links) {
        struct stat st;
        // A name that lstat() cannot find is a good result here, since the target may be a new
        // file.
        if (lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return true;
        if (links == most_links) {
            errno = ELOOP;
            return false;
        }
        std::vector<char> text(PATH_MAX);
        const ssize_t length = readlink(path.c_str(), text.data(), text.size());
        if (length <= 0) return false;
        // readlink() adds no terminating zero, so the length has to be passed on.
        const std::string link(text.data(), static_cast<std::size_t>(length));
        // A relative link counts from the folder that holds it: "out/a.png" linking to "b.png"
        // leads to "out/b.png".
        path = link.front() == '/' ? link : folder_of(path) + link;
    }
}

// The tool's standard output or error when that is `file`, else -1.
int standard_stream_of(const struct stat& file) {
    for (const int fd : {STDOUT_FILENO, STDERR_FILENO}) {
        struct stat stream;
        if (fstat(fd, &stream) == 0 && stream.st_dev == file.st_dev && stream.st_ino == file.st_ino) return fd;
    }
    return -1;
}

mode_t new_file_mode() {
    // The mask can be read only by setting it, so it is put back at once. A mask of 022 gives mode
    // 0644.
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

// `path` with the symlinks of its last part followed and its folder resolved: one text for
// every name of a file that does not exist yet.
std::string resolved_name(std::string path) {
    follow_links(path);
    const std::string folder = folder_of(path);
    // The folder is resolved, not the whole path, because realpath() fails on a file that does not
    // exist.
    char* real = realpath(folder.empty() ? "." : folder.c_str(), nullptr);
    if (!real) return path;
    const std::string resolved = std::string(real) + "/" + path.substr(folder.size());
    free(real);
    return resolved;
}

}  // namespace

OutputFile::~OutputFile() {
    if (stream_) std::fclose(stream_);
    if (fd_ >= 0) close(fd_);
    if (!temporary_.empty()) {
        EndingSignalsHeld held;
        unlinkat(folder_, temporary_.c_str(), 0);
        unlist_removed_on_signal(removal_);
    }
    if (folder_ >= 0) close(folder_);
}

bool OutputFile::open(const std::string& path, std::string& error) {
    struct stat existing;
    const bool exists = stat(path.c_str(), &existing) == 0;
    // ENOENT means a new file, or a symlink to one, as stat() follows links.
    if (!exists && errno != ENOENT) {
        error = std::strerror(errno);
        return false;
    }
    if (const int stream = exists ? standard_stream_of(existing) : -1; stream >= 0) {
        // A duplicate, so that closing fd_ leaves the tool's own stream open.
        fd_ = fcntl(stream, F_DUPFD_CLOEXEC, 0);
    } else if (exists && !S_ISREG(existing.st_mode)) {
        fd_ = ::open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    } else {
        target_ = path;
        // Renaming needs write permission on the folder alone, so without the faccessat() check a
        // read-only file would be replaced.
        const bool may_replace =
            follow_links(target_) && (!exists || faccessat(AT_FDCWD, target_.c_str(), W_OK, AT_EACCESS) == 0);
        if (!may_replace) {
            error = std::strerror(errno);
            return false;
        }
        if (!create_temporary(exists ? existing.st_mode & 07777 : new_file_mode(), error)) return false;
    }
    if (fd_ >= 0) stream_ = fopencookie(this, "w", {nullptr, write_into, nullptr, nullptr});
    if (!stream_) {
        error = std::strerror(errno);
        return false;
    }
    return true;
}

bool OutputFile::create_temporary(mode_t mode, std::string& error) {
    // Made in the folder through a descriptor of it, so that the temporary name's path is
    // never longer than the target's, however short the target's own name.
    const std::string folder = folder_of(target_);
    folder_ = ::open(folder.empty() ? "." : folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (folder_ < 0) {
        error = std::strerror(errno);
        return false;
    }
    {
        EndingSignalsHeld held;
        fd_ = open_temporary(folder_, temporary_);
        if (fd_ < 0) {
            error = std::strerror(errno);
            temporary_.clear();
            return false;
        }
        removal_.folder = folder_;
        removal_.name = temporary_.c_str();
        list_removed_on_signal(removal_);
    }
    if (fchmod(fd_, mode) != 0) {
        error = std::strerror(errno);
        return false;
    }
    return true;
}

ssize_t OutputFile::write_into(void* file, const char* bytes, std::size_t size) {
    OutputFile& out = *static_cast<OutputFile*>(file);
    std::size_t done = 0;
    // write() may take fewer bytes than offered, so the rest is offered again; an interrupted call
    // is repeated.
    while (done < size) {
        const ssize_t written = write(out.fd_, bytes + done, size - done);
        if (written >= 0) {
            done += static_cast<std::size_t>(written);
        } else if (errno != EINTR) {
            if (out.write_errno_ == 0) out.write_errno_ = errno;
            break;  // a short count marks the stream as failed
        }
    }
    return static_cast<ssize_t>(done);
}

std::string OutputFile::write_failure() const { return write_errno_ ? std::strerror(write_errno_) : ""; }

bool OutputFile::finish(std::string& error) {
    int why = std::fflush(stream_) == 0 && !std::ferror(stream_) ? 0 : (write_errno_ ? write_errno_ : EIO);
    std::fclose(stream_);
    stream_ = nullptr;
    if (!why && !temporary_.empty() && fsync(fd_) != 0) why = errno;
    if (close(fd_) != 0 && !why) why = errno;  // some file systems report a failed write only here
    fd_ = -1;
    if (why) {
        error = std::strerror(why);
        return false;  // the destructor removes the temporary file
    }
    return true;
}

bool OutputFile::put_in_place(std::string& error) {
    if (temporary_.empty()) return true;
    const std::size_t slash = target_.rfind('/');
    const std::string name = slash == std::string::npos ? target_ : target_.substr(slash + 1);
    EndingSignalsHeld held;
    if (renameat(folder_, temporary_.c_str(), folder_, name.c_str()) != 0) {
        error = std::strerror(errno);
        return false;
    }
    unlist_removed_on_signal(removal_);
    temporary_.clear();
    return true;
}

bool same_file(const std::string& a, const std::string& b) {
    struct stat file_a, file_b;
    if (stat(a.c_str(), &file_a) == 0 && stat(b.c_str(), &file_b) == 0)
        return file_a.st_dev == file_b.st_dev && file_a.st_ino == file_b.st_ino;
    return resolved_name(a) == resolved_name(b);
}

}  // namespace kolmera
