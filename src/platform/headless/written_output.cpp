#include "platform/headless/written_output.h"

#include "platform/headless/output_file.h"
#include "platform/options/printable_text.h"

namespace kolmera {

bool write_output(const std::string& path, const WriteInto& write) {
    OutputFile file;
    std::string error;
    if (file.open(path, error)) {
        if (write(file.stream(), error)) {
            if (file.commit(error)) return true;
        } else if (!file.write_failure().empty()) {
            error = file.write_failure();
        }
    }
    std::fprintf(stderr, "kolmera-snapshot: cannot write '%s': %s\n", printable_text(path).c_str(), error.c_str());
    return false;
}

}  // namespace kolmera
