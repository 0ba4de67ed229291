#include "platform/term/terminal_session.h"

#include <signal.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>

#include "control/live_signals.h"
#include "platform/options/farewell_line.h"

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

void write_all(int fd, const char* text) { write_whole(fd, text, std::strlen(text)); }

// Both only call functions that are safe in a signal handler.
void hand_back() {
    write_all(handover.output, handover.hand_back_bytes);
    tcsetattr(handover.input, TCSAFLUSH, &handover.found);  // keys typed after the end go nowhere
}

// The hand-back of a signal that ends the process: a terminal that takes nothing (a frozen
// remote link) is given up on after a while, and the settings are not held back behind
// output it will never take.
void hand_back_after_signal() {
    if (!handover.active.exchange(false)) return;
    const char* bytes = handover.hand_back_bytes;
    write_within(handover.output, bytes, std::strlen(bytes), signal_write_seconds);
    tcflush(handover.input, TCIFLUSH);  // keys typed after the end go nowhere
    tcsetattr(handover.input, TCSANOW, &handover.found);
}

void take_over() {
    tcsetattr(handover.input, TCSANOW, &handover.raw);
    write_all(handover.output, handover.take_over_bytes);
}

void on_stop(int) {
    const int saved_errno = errno;
    if (handover.active.load()) hand_back();
    set_signal_handler(SIGTSTP, SIG_DFL);
    sigset_t stop;
    sigemptyset(&stop);
    sigaddset(&stop, SIGTSTP);
    sigprocmask(SIG_UNBLOCK, &stop, nullptr);
    raise(SIGTSTP);  // stopped here until the shell lets it go on; on_continue takes over
    set_signal_handler(SIGTSTP, on_stop);
    errno = saved_errno;
}

// However the process was stopped (Ctrl-Z, or SIGSTOP from outside, which no handler sees),
// whoever had the terminal meanwhile may have left it in line mode and written over the
// picture. Taken again only in the foreground: in the background a change of the settings
// would stop the process again, and the shell's `fg` continues it once more.
void on_continue(int) {
    const int saved_errno = errno;
    if (handover.active.load() && tcgetpgrp(handover.input) == getpgrp()) {
        take_over();
        handover.redraw = true;
    }
    errno = saved_errno;
}

void on_resize(int) { handover.redraw = true; }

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
    hand_back_at_signals(hand_back_after_signal);
    if (!signal_ignored(SIGTSTP)) set_signal_handler(SIGTSTP, on_stop);
    set_signal_handler(SIGCONT, on_continue);
    set_signal_handler(SIGWINCH, on_resize);
    take_over();
    started_ = true;
}

TerminalSession::~TerminalSession() {
    if (!started_) return;
    hand_back_at_signals(nullptr);
    if (handover.active.exchange(false)) hand_back();
    if (!signal_ignored(SIGTSTP)) set_signal_handler(SIGTSTP, SIG_DFL);
    set_signal_handler(SIGCONT, SIG_DFL);
    set_signal_handler(SIGWINCH, SIG_DFL);
}

TerminalSize TerminalSession::size() const {
    winsize w{};
    if (ioctl(handover.output, TIOCGWINSZ, &w) != 0 || w.ws_col == 0 || w.ws_row == 0) return {};
    return {w.ws_col, w.ws_row};
}

bool TerminalSession::take_redraw_request() { return handover.redraw.exchange(false); }

}  // namespace kolmera
