// kolmera-term on a terminal that takes no more output (a frozen remote link): a pty whose
// output is stopped, as Ctrl-S stops a terminal's. SIGTERM still ends it, as SIGTERM does,
// within a few seconds.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>

namespace {

using namespace std::chrono_literals;

// Where the process sleeps in the kernel.
std::string sleeping_in(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/wchan");
    std::string where;
    std::getline(in, where);
    return where;
}

TEST(TermStalledOutput, SigtermEndsTheProgramAsSigtermDoes) {
    winsize size{};
    size.ws_row = 30;
    size.ws_col = 80;
    int terminal = -1, program_side = -1;
    ASSERT_EQ(openpty(&terminal, &program_side, nullptr, nullptr, &size), 0);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        setsid();
        ioctl(program_side, TIOCSCTTY, 0);
        for (int fd : {0, 1, 2}) dup2(program_side, fd);
        setenv("TERM", "xterm-256color", 1);
        setenv("LANG", "C.UTF-8", 1);
        unsetenv("LC_ALL");
        execl(KOLMERA_TERM, "kolmera-term", "--clock", "36000", "--keys", "enter", nullptr);
        _exit(127);
    }
    // Once the program has drawn, the terminal takes nothing more: the next write blocks.
    char first[256];
    ASSERT_GT(read(terminal, first, sizeof first), 0);
    ASSERT_EQ(tcflow(program_side, TCOOFF), 0);
    bool stalled = false;
    for (int i = 0; i < 100 && !stalled; ++i) {
        std::this_thread::sleep_for(100ms);
        stalled = sleeping_in(pid).find("tty_write") != std::string::npos || sleeping_in(pid) == "wait_woken";
    }
    EXPECT_TRUE(stalled) << "sleeping in " << sleeping_in(pid);

    const auto signalled = std::chrono::steady_clock::now();
    kill(pid, SIGTERM);
    int status = 0;
    pid_t ended = 0;
    while ((ended = waitpid(pid, &status, WNOHANG)) == 0 && std::chrono::steady_clock::now() - signalled < 10s)
        std::this_thread::sleep_for(20ms);
    if (ended == 0) {
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
    }
    // The program's side is one open file with the shell's that started it: left blocking.
    const int flags = fcntl(program_side, F_GETFL);
    close(terminal);
    close(program_side);
    ASSERT_EQ(ended, pid) << "still running 10 s after SIGTERM";
    EXPECT_EQ(flags & O_NONBLOCK, 0) << "the terminal left non-blocking for the shell";
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM);
    EXPECT_LT(std::chrono::steady_clock::now() - signalled, 5s);
}

}  // namespace
