// The temporary files of outputs still being written, removed when SIGINT, SIGTERM or SIGHUP
// ends the program. The handler only unlinks names prepared beforehand and then raises the
// signal again with its default action, so the program still ends as the signal says. A
// signal that was ignored when the first file was listed (as under nohup) stays ignored.
#pragma once

#include <signal.h>

namespace kolmera {

// Holds SIGINT, SIGTERM and SIGHUP back while it lives, so that creating or renaming a
// temporary file and listing or unlisting it are one step for the handler.
class EndingSignalsHeld {
public:
    EndingSignalsHeld();
    EndingSignalsHeld(const EndingSignalsHeld&) = delete;
    EndingSignalsHeld& operator=(const EndingSignalsHeld&) = delete;
    ~EndingSignalsHeld();

private:
    sigset_t before_;
};

// One listed file: its name in the folder of the descriptor `folder`. Both must stay
// unchanged while it is listed.
struct RemovedOnSignal {
    int folder = -1;
    const char* name = nullptr;
    RemovedOnSignal* next = nullptr;
};

// Both only while an EndingSignalsHeld lives.
void list_removed_on_signal(RemovedOnSignal& file);
void unlist_removed_on_signal(RemovedOnSignal& file);

}  // namespace kolmera
