#include "platform/term/terminal_session.h"

#include <signal.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>

namespace kolmera {

namespace {

// What the signal handlers need, prepared before any of them can run.
struct Handover {
    int input = -1, output = -1;
    termios found{};  // the settings as found
    termios raw{};    // the settings while the program runs
    const char* take_over_bytes = nullptr;
    const char* hand_back_bytes = nullptr;
    std::atomic<bool> active{false};
    std::atomic<bool> redraw{false};
};
Handover handover;
static_assert(std::atomic<bool>::is_always_lock_free, "the handlers need flags without locks");

// Two buffers, so that the handler always finds a whole line: the one not in use is filled,
// then made the current one.
struct Farewell {
    char lines[2][TerminalSession::longest_farewell];
    std::size_t lengths[2] = {0, 0};
    std::atomic<int> current{-1};  // none prepared yet
};
Farewell farewell;
static_assert(std::atomic<int>::is_always_lock_free, "the handlers need flags without locks");

constexpr int ending_signals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT,
                                  SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

void write_all(int fd, const char* bytes, std::size_t left) {
    while (left > 0) {
        const ssize_t n = write(fd, bytes, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;  // the terminal is gone: nothing more to do for it
        bytes += n;
        left -= static_cast<std::size_t>(n);
    }
}

void write_all(int fd, const char* text) { write_all(fd, text, std::strlen(text)); }

// Both only call functions that are safe in a signal handler.
void hand_back() {
    write_all(handover.output, handover.hand_back_bytes);
    tcsetattr(handover.input, TCSAFLUSH, &handover.found);  // keys typed after the end go nowhere
}

void take_over() {
    tcsetattr(handover.input, TCSANOW, &handover.raw);
    write_all(handover.output, handover.take_over_bytes);
}

void set_handler(int signal_number, void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    sigaction(signal_number, &action, nullptr);
}

void on_ending_signal(int signal_number) {
    if (handover.active.exchange(false)) hand_back();
    const int line = farewell.current.load();
    if ((signal_number == SIGINT || signal_number == SIGTERM) && line >= 0)
        write_all(STDERR_FILENO, farewell.lines[line], farewell.lengths[line]);
    // Blocked while this handler runs: it ends the process, in the default way, on return.
    set_handler(signal_number, SIG_DFL);
    raise(signal_number);
}

void on_stop(int) {
    const int saved_errno = errno;
    if (handover.active.load()) hand_back();
    set_handler(SIGTSTP, SIG_DFL);
    sigset_t stop;
    sigemptyset(&stop);
    sigaddset(&stop, SIGTSTP);
    sigprocmask(SIG_UNBLOCK, &stop, nullptr);
    raise(SIGTSTP);  // stopped here until the shell lets it go on
    set_handler(SIGTSTP, on_stop);
    if (handover.active.load()) {
        take_over();
        handover.redraw = true;
    }
    errno = saved_errno;
}

void on_resize(int) { handover.redraw = true; }

bool ignored(int signal_number) {
    struct sigaction current {};
    sigaction(signal_number, nullptr, &current);
    return current.sa_handler == SIG_IGN;
}

// Keys one by one as they are typed, without echo, and without the terminal turning
// Ctrl-S, Ctrl-Q, Ctrl-V or a carriage return into anything else; Ctrl-C, Ctrl-\ and Ctrl-Z
// still send their signals. Reads return at once, with what there is.
termios raw_settings(termios t) {
    t.c_iflag &= ~static_cast<tcflag_t>(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON);
    t.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL | ICANON | IEXTEN);
    t.c_cc[VMIN] = 0;
    t.c_cc[VTIME] = 0;
    return t;
}

}  // namespace

TerminalSession::TerminalSession(int input, int output, bool alternate_screen) {
    if (handover.active.load() || !isatty(input) || !isatty(output)) return;
    if (tcgetattr(input, &handover.found) != 0) return;
    handover.input = input;
    handover.output = output;
    handover.raw = raw_settings(handover.found);
    handover.take_over_bytes = alternate_screen ? take_over_bytes : take_over_bytes_in_place;
    handover.hand_back_bytes = alternate_screen ? hand_back_bytes : hand_back_bytes_in_place;
    handover.redraw = false;
    handover.active = true;
    for (int s : ending_signals)
        if (!ignored(s)) set_handler(s, on_ending_signal);
    if (!ignored(SIGTSTP)) set_handler(SIGTSTP, on_stop);
    set_handler(SIGWINCH, on_resize);
    take_over();
    started_ = true;
}

TerminalSession::~TerminalSession() {
    if (!started_) return;
    if (handover.active.exchange(false)) hand_back();
    for (int s : ending_signals)
        if (!ignored(s)) set_handler(s, SIG_DFL);
    if (!ignored(SIGTSTP)) set_handler(SIGTSTP, SIG_DFL);
    set_handler(SIGWINCH, SIG_DFL);
}

void TerminalSession::prepare_farewell(std::string_view line) {
    const int next = farewell.current.load() == 0 ? 1 : 0;
    const std::size_t length = line.size() <= longest_farewell ? line.size() : 0;
    std::memcpy(farewell.lines[next], line.data(), length);
    farewell.lengths[next] = length;
    farewell.current.store(next);
}

TerminalSize TerminalSession::size() const {
    winsize w{};
    if (ioctl(handover.output, TIOCGWINSZ, &w) != 0 || w.ws_col == 0 || w.ws_row == 0) return {};
    return {w.ws_col, w.ws_row};
}

bool TerminalSession::take_redraw_request() { return handover.redraw.exchange(false); }

}  // namespace kolmera
