// A file written under a temporary name in its own folder and renamed over its real name
// only once it is complete: a write that fails, or a program that stops half-way, leaves no
// partial file behind (only a stop by a signal can leave the temporary one).
#pragma once

#include <cstdio>
#include <string>

namespace kolmera {

class ReplacingFile {
public:
    ReplacingFile() = default;
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;
    ~ReplacingFile();  // removes the temporary file unless it was committed

    // Creates the temporary file next to `path`; false, with `error` saying why, if it cannot.
    bool open(const std::string& path, std::string& error);
    std::FILE* file() const { return file_; }
    // Flushes and closes the file, then renames it to its real name.
    bool commit(std::string& error);

private:
    std::string path_, temporary_;
    std::FILE* file_ = nullptr;
    bool committed_ = false;
};

}  // namespace kolmera
