// The snapshot tool's output files, written through OutputFile all together: each is
// written in full under its temporary name first, and only when every one is written are
// they renamed over their names. One that cannot be written leaves every old file as it
// was and removes what was prepared; what is written directly (a FIFO, a device, standard
// output) is written when it is prepared. Each failure is one line on stderr naming the
// file and the reason.
#pragma once

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/headless/output_file.h"

namespace kolmera {

// Writes into the open file; false, with `error` saying why, when it could not.
using WriteInto = std::function<bool(std::FILE* file, std::string& error)>;

class WrittenOutputs {
public:
    // Writes `path` under its temporary name; false after the line on stderr.
    bool prepare(const std::string& path, const WriteInto& write);
    // Renames every prepared file over its name, in the order prepared; false after the
    // line on stderr, which names the files already replaced, if any.
    bool put_in_place();

private:
    struct Prepared {
        std::string path;
        std::unique_ptr<OutputFile> file;  // listed for the signal handler: it must not move
    };
    std::vector<Prepared> prepared_;
};

}  // namespace kolmera
