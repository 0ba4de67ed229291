// kolmera-term on a terminal that takes no more output (a frozen remote link): a pty nobody
// reads. SIGTERM still ends it, as SIGTERM does, within a few seconds.
#include <gtest/gtest.h>

#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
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
    int terminal = -1;
    const pid_t pid = forkpty(&terminal, nullptr, nullptr, &size);
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        setenv("TERM", "xterm-256color", 1);
        setenv("LANG", "C.UTF-8", 1);
        unsetenv("LC_ALL");
        execl(KOLMERA_TERM, "kolmera-term", "--clock", "36000", "--keys", "enter", nullptr);
        _exit(127);
    }
    // Nothing reads the terminal: the replay's pictures fill it until a write blocks.
    bool stalled = false;
    for (int i = 0; i < 300 && !stalled; ++i) {
        std::this_thread::sleep_for(100ms);
        const std::string where = sleeping_in(pid);
        stalled = where.find("tty_write") != std::string::npos || where == "wait_woken";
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
    close(terminal);
    ASSERT_EQ(ended, pid) << "still running 10 s after SIGTERM";
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM);
    EXPECT_LT(std::chrono::steady_clock::now() - signalled, 5s);
}

}  // namespace
