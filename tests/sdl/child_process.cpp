/*
 * Starts the programs the tests need by fork and exec, in two ways. A ChildProcess owns one that
 * runs on, and ends it when destroyed or assigned to; run_command waits for a short one and
 * collects its output through a pipe. Both go through spawn, which sets up the child's
 * descriptors. Once a ChildProcess has its child's status, reaped_ stops further signals, as the
 * system may give the pid to another process.
 */
#include "child_process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <thread>
#include <utility>

extern char** environ;

namespace kolmera::testing {
namespace {

// The pointers lead into the strings themselves, which must outlive them unchanged. exec needs the
// closing null.
std::vector<char*> pointers_to(std::vector<std::string>& strings) {
    std::vector<char*> pointers;
    for (std::string& s : strings) pointers.push_back(s.data());
    pointers.push_back(nullptr);
    return pointers;
}

// Forks and execs; in the child, `out_fd` becomes standard output when given.
pid_t spawn(std::vector<std::string> args, std::vector<std::string> env, int keep_fd, int out_fd) {
    for (char** e = environ; *e; ++e) env.insert(env.begin(), *e);
    // Built before the fork, so that the child need not allocate them where locks held by other
    // threads may stay locked.
    std::vector<char*> argv = pointers_to(args);
    std::vector<char*> envp = pointers_to(env);
    const pid_t pid = fork();
    if (pid == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);  // a test killed halfway leaves nothing running
        if (out_fd >= 0) dup2(out_fd, STDOUT_FILENO);
        const int null_fd = open("/dev/null", O_RDWR);
        dup2(null_fd, STDIN_FILENO);
        if (out_fd < 0) dup2(null_fd, STDOUT_FILENO);
        else dup2(null_fd, STDERR_FILENO);  // a short command's complaints are in its status
        for (int fd = 3; fd < 1024; ++fd)
            if (fd != keep_fd) close(fd);
        setpgid(0, 0);  // its own group, so a signal for the tests does not reach it
        execvpe(argv[0], argv.data(), envp.data());
        // _exit skips the exit handlers and buffered output that the child has copied from the
        // tests.
        _exit(127);
    }
    return pid;
}

}  // namespace

double seconds_now() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

void sleep_seconds(double seconds) {
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

ChildProcess::ChildProcess(const std::vector<std::string>& args,
                           const std::vector<std::string>& extra_env, int keep_fd)
    : pid_(spawn(args, extra_env, keep_fd, -1)) {}

ChildProcess::ChildProcess(ChildProcess&& other) noexcept { *this = std::move(other); }

ChildProcess& ChildProcess::operator=(ChildProcess&& other) noexcept {
    if (this != &other) {
        end();
        // Leaves the other object with no child, so its destructor ends nothing.
        pid_ = std::exchange(other.pid_, -1);
        reaped_ = other.reaped_;
        wait_status_ = other.wait_status_;
    }
    return *this;
}

ChildProcess::~ChildProcess() { end(); }

std::optional<int> ChildProcess::wait_for_exit(double seconds) {
    if (pid_ <= 0) return std::nullopt;
    // waitpid yields the status only once, so reaped_ and wait_status_ keep it for later calls.
    const bool ended = reaped_ || eventually([&] {
        const pid_t got = waitpid(pid_, &wait_status_, WNOHANG);
        if (got == pid_) reaped_ = true;
        return reaped_;
    }, seconds);
    if (!ended) return std::nullopt;
    return WIFEXITED(wait_status_) ? WEXITSTATUS(wait_status_) : -1;
}

void ChildProcess::signal(int signal_number) const {
    if (pid_ > 0 && !reaped_) kill(pid_, signal_number);
}

void ChildProcess::end() {
    if (pid_ <= 0 || reaped_) return;
    // A stopped process would leave SIGTERM pending, so it is continued as well.
    kill(pid_, SIGCONT);
    kill(pid_, SIGTERM);
    if (!wait_for_exit(10.0)) {
        kill(pid_, SIGKILL);
        waitpid(pid_, &wait_status_, 0);
        reaped_ = true;
    }
}

CommandResult run_command(const std::vector<std::string>& args) {
    int fds[2];
    CommandResult result;
    if (pipe(fds) != 0) return result;
    const pid_t pid = spawn(args, {}, -1, fds[1]);
    // With this end open in the parent, read would never see the end of the output.
    close(fds[1]);
    char buffer[4096];
    ssize_t n;
    while ((n = read(fds[0], buffer, sizeof buffer)) > 0) result.output.append(buffer, static_cast<std::size_t>(n));
    close(fds[0]);
    int status = 0;
    // Comes after reading to the end: a child blocked on a full pipe could not exit.
    waitpid(pid, &status, 0);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

}  // namespace kolmera::testing
