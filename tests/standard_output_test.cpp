// What the snapshot tool prints, where standard output cannot take it: a full device is a
// failure said in one line; a reader that has gone (a closed pipe) ends the tool quietly.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iterator>

#include "snapshot_command.h"

namespace kolmera {
namespace {

using namespace test;

TEST(StandardOutput, AFullDeviceExitsOneWithALine) {
    for (const char* args : {"--clock 100 --text", "--clock 100 --state", "--help", "--version"}) {
        SCOPED_TRACE(args);
        // Every write to /dev/full fails with ENOSPC, whose message ends the expected line. Only
        // standard output is redirected, so the complaint can still be read.
        const Result r = run_command(KOLMERA_SNAPSHOT + std::string(" ") + args + " > /dev/full");
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.err, "kolmera-snapshot: cannot write standard output: No space left on device\n");
    }
}

TEST(StandardOutput, AClosedPipeEndsQuietly) {
    struct Case {
        const char* what;
        bool sigpipe_ignored;
    };
    // By default SIGPIPE kills a process that writes to a pipe without a reader. When it is
    // ignored, the write fails with EPIPE instead and the tool has to end by itself, with status
    // 1.
    for (const Case& c : {Case{"SIGPIPE at its default", false}, Case{"SIGPIPE ignored", true}}) {
        for (const char* args : {"--text", "--state"}) {
            SCOPED_TRACE(std::string(c.what) + " " + args);
            int ends[2];
            ASSERT_EQ(pipe2(ends, O_CLOEXEC), 0);
            close(ends[0]);  // nobody will read
            const std::string err_file = temporary_file("closed_pipe", ".txt");
            const int err = open(err_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
            const pid_t pid = start_snapshot({"--clock", "100", args}, ends[1], err, c.sigpipe_ignored);
            close(ends[1]);
            close(err);
            // Checked after both descriptors are closed, because a failed ASSERT leaves the test
            // at once, and before waitpid, which would take -1 to mean any child.
            ASSERT_GT(pid, 0);
            int status = 0;
            waitpid(pid, &status, 0);
            if (c.sigpipe_ignored) EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;
            else EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGPIPE) << status;
            std::ifstream in(err_file);
            EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "");
            std::remove(err_file.c_str());
        }
    }
}

TEST(StandardOutput, TheFirstLineOfTheStateIntoHead) {
    const Result whole = snapshot("--clock 100 --state");
    // By default a shell gives a pipeline the status of its last command, here head, so it is the
    // empty error output that shows the tool stayed quiet.
    const Result r = run_command(KOLMERA_SNAPSHOT + std::string(" --clock 100 --state | head -1"));
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, lines_of(whole.out).at(0) + "\n");
    EXPECT_EQ(r.err, "");
}

}  // namespace
}  // namespace kolmera
