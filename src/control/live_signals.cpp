/*
 * Installs the signal handlers for a kind of build and later puts the default actions back. One
 * handler only raises a flag, which the loop polls; the other does its last work itself and then
 * lets the signal end the process. Handlers and ordinary code share nothing but two atomics.
 */
#include "control/live_signals.h"

#include <signal.h>
#include <unistd.h>

#include <atomic>

#include "platform/options/farewell_line.h"

namespace kolmera {
namespace {

static_assert(std::atomic<bool>::is_always_lock_free, "the handlers need flags without locks");
std::atomic<bool> end_asked{false};
std::atomic<void (*)()> hand_back{nullptr};

// Every signal whose default action ends the process, but SIGKILL, which nothing catches.
constexpr int ending_signals[] = {SIGINT,  SIGTERM, SIGHUP,  SIGQUIT,   SIGSEGV, SIGBUS,  SIGFPE,
                                  SIGILL,  SIGABRT, SIGTRAP, SIGSYS,    SIGPIPE, SIGALRM, SIGUSR1,
                                  SIGUSR2, SIGXCPU, SIGXFSZ, SIGVTALRM, SIGPROF};
constexpr int asking_signals[] = {SIGINT, SIGTERM};

void on_asking_signal(int) { end_asked = true; }

// Only calls that are safe in a signal handler.
void on_ending_signal(int signal_number) {
    // The exchange empties the pointer as it reads it, so a different ending signal that
    // interrupts this handler cannot run the hand-back twice.
    if (void (*give_back)() = hand_back.exchange(nullptr)) give_back();
    if (signal_number == SIGINT || signal_number == SIGTERM)
        write_farewell_within(STDERR_FILENO, signal_write_seconds);
    // Blocked while this handler runs: it ends the process, in the default way, on return.
    set_signal_handler(signal_number, SIG_DFL);
    raise(signal_number);
}

struct SignalTable {
    const int* begin;
    const int* end;
    void (*handler)(int);
};

SignalTable table_for(BuildKind kind) {
    if (kind == BuildKind::second)
        return {std::begin(ending_signals), std::end(ending_signals), on_ending_signal};
    return {std::begin(asking_signals), std::end(asking_signals), on_asking_signal};
}

}  // namespace

void catch_ending_signals(BuildKind kind) {
    const SignalTable table = table_for(kind);
    for (const int* s = table.begin; s != table.end; ++s)
        if (!signal_ignored(*s)) set_signal_handler(*s, table.handler);
}

void release_ending_signals() {
    // Goes through the long list for either kind: it includes both asking signals, and works even
    // if nothing was caught yet.
    for (int s : ending_signals)
        if (!signal_ignored(s)) set_signal_handler(s, SIG_DFL);
}

bool asked_to_end_by_signal() { return end_asked.load(); }

void hand_back_at_signals(void (*give_back)()) { hand_back = give_back; }

void set_signal_handler(int signal_number, void (*handler)(int)) {
    // Zeroed flags matter: without SA_NODEFER a signal stays blocked during its own handler, which
    // `on_ending_signal` relies on when it raises the signal again.
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    sigaction(signal_number, &action, nullptr);
}

bool signal_ignored(int signal_number) {
    struct sigaction current {};
    // A null new action only queries; the handler stays as it is.
    sigaction(signal_number, nullptr, &current);
    return current.sa_handler == SIG_IGN;
}

}  // namespace kolmera
