// One output file of the snapshot tool written through OutputFile: in full under its name,
// or not at all, with one line on stderr naming the file and the reason when it fails.
#pragma once

#include <cstdio>
#include <functional>
#include <string>

namespace kolmera {

// Writes into the open file; false, with `error` saying why, when it could not.
using WriteInto = std::function<bool(std::FILE* file, std::string& error)>;

bool write_output(const std::string& path, const WriteInto& write);

}  // namespace kolmera
