/*
 * Keeps a linked list of temporary files, made of the callers' own records, which a signal handler
 * unlinks before the program ends by that signal. Ordinary code and the handler share the list, so
 * it may be changed only while an EndingSignalsHeld blocks the signals. Listing the first file
 * installs the handler.
 */
#include "platform/headless/removed_on_signal.h"

#include <fcntl.h>
#include <unistd.h>

#include "control/live_signals.h"

namespace kolmera {

namespace {

constexpr int ending_signals[] = {SIGINT, SIGTERM, SIGHUP};

RemovedOnSignal* listed = nullptr;

sigset_t ending_signal_set() {
    sigset_t set;
    sigemptyset(&set);
    for (int signal : ending_signals) sigaddset(&set, signal);
    return set;
}

// Only async-signal-safe calls: unlinkat, sigaction, raise. The raised signal waits until the
// handler returns, then ends the program by its default action.
void remove_listed_and_end(int signal) {
    for (const RemovedOnSignal* file = listed; file; file = file->next) unlinkat(file->folder, file->name, 0);
    set_signal_handler(signal, SIG_DFL);
    raise(signal);
}

void install_handler_once() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    struct sigaction handler {};
    handler.sa_handler = remove_listed_and_end;
    handler.sa_mask = ending_signal_set();  // one handler at a time
    for (int signal : ending_signals)
        if (!signal_ignored(signal)) sigaction(signal, &handler, nullptr);
}

}  // namespace

EndingSignalsHeld::EndingSignalsHeld() {
    const sigset_t set = ending_signal_set();
    sigprocmask(SIG_BLOCK, &set, &before_);
}

// Restores the earlier mask instead of unblocking, so an inner hold ending leaves the signals
// blocked for an outer one.
EndingSignalsHeld::~EndingSignalsHeld() { sigprocmask(SIG_SETMASK, &before_, nullptr); }

void list_removed_on_signal(RemovedOnSignal& file) {
    install_handler_once();
    file.next = listed;
    listed = &file;
}

void unlist_removed_on_signal(RemovedOnSignal& file) {
    // link is the pointer that leads to the current record, so the head needs no case of its own.
    // A file not listed changes nothing.
    for (RemovedOnSignal** link = &listed; *link; link = &(*link)->next)
        if (*link == &file) {
            *link = file.next;
            return;
        }
}

}  // namespace kolmera
