/*
 * Takes each output through open, write and finish, keeping only those that pass all three; a
 * later pass renames them and stops at the first failure. Both passes report through one helper,
 * which makes the path printable first.
 */
#include "platform/headless/written_output.h"

#include "platform/options/printable_text.h"

namespace kolmera {

namespace {

void cannot_write(const std::string& path, const std::string& error, const std::string& after = "") {
    std::fprintf(stderr, "kolmera-snapshot: cannot write '%s': %s%s\n", printable_text(path).c_str(), error.c_str(),
                 after.c_str());
}

}  // namespace

bool WrittenOutputs::prepare(const std::string& path, const WriteInto& write) {
    auto file = std::make_unique<OutputFile>();
    std::string error;
    if (file->open(path, error)) {
        if (write(file->stream(), error)) {
            if (file->finish(error)) {
                prepared_.push_back({path, std::move(file)});
                return true;
            }
        } else if (!file->write_failure().empty()) {
            // A failure the file itself recorded replaces the reason the callback gave.
            error = file->write_failure();
        }
    }
    cannot_write(path, error);
    return false;
}

bool WrittenOutputs::put_in_place() {
    std::string replaced;
    for (Prepared& p : prepared_) {
        // Nothing to rename, so it is not listed as replaced either.
        if (p.file->written_directly()) continue;
        std::string error;
        if (!p.file->put_in_place(error)) {
            // With a and b renamed, a failure on the third adds (already replaced: 'a', 'b').
            cannot_write(p.path, error, replaced.empty() ? "" : " (already replaced: " + replaced + ")");
            return false;
        }
        replaced += (replaced.empty() ? "'" : ", '") + printable_text(p.path) + "'";
    }
    return true;
}

}  // namespace kolmera
