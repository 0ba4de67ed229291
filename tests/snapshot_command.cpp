/*
 * Runs commands as child processes and picks lines and values out of what they print. A shell
 * command is run to its end and both its streams are gathered, standard output through a pipe and
 * standard error through a temporary file. A direct start of the snapshot tool returns while the
 * child may still be running, so the caller gets its process id to wait for.
 */
#include "snapshot_command.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <sstream>

extern char** environ;

namespace kolmera::test {

std::string temporary_file(const std::string& stem, const std::string& ending) {
    // Tests run in parallel processes: each call a name of its own.
    static int calls = 0;
    return testing::TempDir() + stem + "_" + std::to_string(getpid()) + "_" + std::to_string(++calls) + ending;
}

Result run_command(const std::string& command) {
    // popen carries one stream only, so standard error goes by way of a file. The redirection is
    // appended to the command text and so binds to the last command of a pipeline.
    const std::string err_file = temporary_file("stderr", ".txt");
    Result r;
    FILE* pipe = popen((command + " 2>" + err_file).c_str(), "r");
    char buffer[4096];
    std::size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) r.out.append(buffer, n);
    // Waits for the shell to end, so the error file is complete before it is read.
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

pid_t start_snapshot(const std::vector<std::string>& args, int out, int err, bool ignore_sigpipe) {
    std::vector<std::string> words{KOLMERA_SNAPSHOT};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // argv points into the strings, so `words` must not change from here until the spawn.
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, err, STDERR_FILENO);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t by_default, none;
    sigemptyset(&by_default);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&by_default, signal);
    if (!ignore_sigpipe) sigaddset(&by_default, SIGPIPE);
    sigemptyset(&none);
    posix_spawnattr_setsigdefault(&attributes, &by_default);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
    // An ignored signal stays ignored across exec.
    struct sigaction ignore {}, before {};
    ignore.sa_handler = SIG_IGN;
    // Set for the whole process, since the child inherits it at the spawn; the old action is put
    // back right after.
    if (ignore_sigpipe) sigaction(SIGPIPE, &ignore, &before);
    pid_t pid = -1;
    if (posix_spawn(&pid, argv[0], &actions, &attributes, argv.data(), environ) != 0) pid = -1;
    if (ignore_sigpipe) sigaction(SIGPIPE, &before, nullptr);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::string state_value(const std::string& out, const std::string& name) {
    // The space keeps `v2` from matching the line of `v2level`; a name not found gives an empty
    // string.
    for (const std::string& line : lines_of(out))
        if (line.rfind(name + " ", 0) == 0) return line.substr(name.size() + 1);
    return "";
}

}  // namespace kolmera::test
