// One output file of the snapshot tool, written as careful tools write files.
//
// A regular file, or a name that does not exist yet, is written under a short temporary
// name in the same folder (".k" and six random characters, made and renamed through the
// folder's descriptor, so it fits wherever the name itself fits), flushed to disk and only
// then renamed over the name: a reader sees the old
// file or the new one, never a part of either, and a failed write leaves the old file as it
// was. The new file keeps the old one's mode (a new name gets 0666 less the umask). A
// symlink is followed and the file it leads to replaced so; the link stays. A file that
// exists and is not a regular file (a FIFO, a device) is written directly, never renamed
// over, and so is the tool's own standard output or error under any name (/dev/stdout).
// SIGINT, SIGTERM and SIGHUP while a temporary file exists remove it.
//
// Every error is the reason alone ("No space left on device"); the caller names the file.
#pragma once

#include <sys/types.h>

#include <cstdio>
#include <string>

#include "platform/headless/removed_on_signal.h"

namespace kolmera {

class OutputFile {
public:
    OutputFile() = default;
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;
    ~OutputFile();  // a temporary file not put in place is removed

    // False, with `error` saying why, when `path` cannot be written.
    bool open(const std::string& path, std::string& error);
    // Where the writer writes, between open() and finish().
    std::FILE* stream() const { return stream_; }
    // The system's reason a write into stream() failed (it says more than a library's
    // "write error"); empty when none failed.
    std::string write_failure() const;
    // Flushes everything to disk; false, with `error`, if it fails. A file written directly
    // is then done.
    bool finish(std::string& error);
    // True for a file written directly, which put_in_place() leaves as it is.
    bool written_directly() const { return temporary_.empty(); }
    // After finish(): renames the temporary file over the name; false, with `error`, if it
    // fails (the old file is then kept).
    bool put_in_place(std::string& error);

private:
    static ssize_t write_into(void* file, const char* bytes, std::size_t size);
    bool create_temporary(mode_t mode, std::string& error);

    int fd_ = -1;
    int folder_ = -1;      // the target's folder, where the temporary file is
    int write_errno_ = 0;  // of the first write into fd_ that failed
    std::FILE* stream_ = nullptr;
    std::string target_;     // the name the temporary file is renamed to
    std::string temporary_;  // its name in folder_; empty when the file is written directly
    RemovedOnSignal removal_;
};

// True when `a` and `b` name one file: the same device and inode, or, where either does not
// exist yet, the same folder and name once symlinks are followed.
bool same_file(const std::string& a, const std::string& b);

}  // namespace kolmera
