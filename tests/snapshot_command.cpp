#include "snapshot_command.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <sstream>

namespace kolmera::test {

std::string temporary_file(const std::string& stem, const std::string& ending) {
    // Tests run in parallel processes: each call a name of its own.
    static int calls = 0;
    return testing::TempDir() + stem + "_" + std::to_string(getpid()) + "_" + std::to_string(++calls) + ending;
}

Result run_command(const std::string& command) {
    const std::string err_file = temporary_file("stderr", ".txt");
    Result r;
    FILE* pipe = popen((command + " 2>" + err_file).c_str(), "r");
    char buffer[4096];
    std::size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) r.out.append(buffer, n);
    const int status = pclose(pipe);
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (FILE* f = fopen(err_file.c_str(), "r")) {
        while ((n = fread(buffer, 1, sizeof buffer, f)) > 0) r.err.append(buffer, n);
        fclose(f);
    }
    std::remove(err_file.c_str());
    return r;
}

Result snapshot(const std::string& args) { return run_command(std::string(KOLMERA_SNAPSHOT) + " " + args); }

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::string state_value(const std::string& out, const std::string& name) {
    for (const std::string& line : lines_of(out))
        if (line.rfind(name + " ", 0) == 0) return line.substr(name.size() + 1);
    return "";
}

}  // namespace kolmera::test
