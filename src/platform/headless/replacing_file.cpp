/*
 * Writes a file under a temporary name completed by mkstemp and renames it over the real one at
 * commit. Calls run open, writes through file(), then commit; temporary_ and committed_ tell the
 * destructor whether a temporary file is left to remove.
 */
#include "platform/headless/replacing_file.h"

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "platform/printable_text.h"

namespace kolmera {

namespace {

std::string cannot_write(const std::string& path, int error_number) {
    return "cannot write " + printable_text(path) + ": " + std::strerror(error_number);
}

}  // namespace

ReplacingFile::~ReplacingFile() {
    if (file_) std::fclose(file_);
    if (!temporary_.empty() && !committed_) std::remove(temporary_.c_str());
}

bool ReplacingFile::open(const std::string& path, std::string& error) {
    path_ = path;
    std::string pattern = path + ".partXXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int fd = mkstemp(name.data());
    if (fd < 0) {
        error = cannot_write(path, errno);
        return false;
    }
    // From here the destructor has a name to remove, so the failures below leave that to it.
    temporary_ = name.data();
    // mkstemp makes it private; the finished file gets the usual rights.
    const mode_t mask = umask(0);
    // The mask can only be read by setting it, so it is put back at once; with 022 the file gets
    // 0644.
    umask(mask);
    fchmod(fd, 0666 & ~mask);
    file_ = fdopen(fd, "wb");
    if (!file_) {
        error = cannot_write(path, errno);
        close(fd);
        return false;
    }
    return true;
}

bool ReplacingFile::commit(std::string& error) {
    const bool written = std::fflush(file_) == 0 && std::ferror(file_) == 0;
    // Kept now, since fclose may change errno.
    const int write_error = errno;
    const bool closed = std::fclose(file_) == 0;
    file_ = nullptr;
    if (!written || !closed) {
        error = cannot_write(path_, written ? errno : write_error);
        return false;
    }
    if (std::rename(temporary_.c_str(), path_.c_str()) != 0) {
        error = cannot_write(path_, errno);
        return false;
    }
    committed_ = true;
    return true;
}

}  // namespace kolmera
