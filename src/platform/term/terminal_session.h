// The terminal taken over for the program, and handed back exactly as it was found: its
// settings (termios), its screen contents (the program draws on the alternate screen), the
// cursor's visibility (hidden while the program runs; its shape is never touched) and its
// colours (every attribute the program set is reset). A terminal without an alternate screen
// is drawn over, and cleared with the cursor at its top left when handed back.
//
// The hand-back also happens when a signal ends the process: SIGINT, SIGTERM, SIGHUP,
// SIGQUIT, the crash signals SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, and every other
// signal that ends a process by default (SIGUSR1, SIGALRM, SIGPIPE...); SIGKILL alone cannot
// be caught. Their handler writes the prepared bytes and sets the saved settings, both safe
// in a signal handler, then lets the signal end the process as it would have. Ctrl-Z hands
// the terminal back while the process is stopped. However it was stopped (Ctrl-Z or
// SIGSTOP), the terminal is taken again whenever the process goes on in the foreground
// (SIGCONT), whatever settings and screen the shell left meanwhile, and all of it is drawn
// anew. A signal found ignored at start stays ignored. There is one session in a process at
// a time.
//
// After the hand-back of SIGINT and SIGTERM, the handler writes on stderr the farewell line
// last prepared (platform/options/farewell_line.h), whole, however long.
#pragma once

#include "platform/screen/screen.h"

namespace kolmera {

// A size that cannot be read is taken as just large enough for the screen.
struct TerminalSize {
    int columns = Screen::columns;
    int rows = Screen::rows;
};

class TerminalSession {
public:
    // The bytes that take the screen over and that hand it back, with an alternate screen
    // and without one.
    static constexpr const char* take_over_bytes = "\x1b[?1049h\x1b[?25l";
    static constexpr const char* hand_back_bytes = "\x1b[0m\x1b[?25h\x1b[?1049l";
    static constexpr const char* take_over_bytes_in_place = "\x1b[?25l";
    static constexpr const char* hand_back_bytes_in_place = "\x1b[0m\x1b[?25h\x1b[2J\x1b[H";

    // Takes over the terminal on the two file descriptors, unless they are no terminal.
    TerminalSession(int input, int output, bool alternate_screen = true);
    ~TerminalSession();
    TerminalSession(const TerminalSession&) = delete;
    TerminalSession& operator=(const TerminalSession&) = delete;

    bool started() const { return started_; }
    TerminalSize size() const;
    // True once after the terminal was resized, or taken again after a stop: what it shows
    // has to be drawn anew.
    bool take_redraw_request();

private:
    bool started_ = false;
};

}  // namespace kolmera
