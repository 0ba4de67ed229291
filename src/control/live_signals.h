// What the signals that end a process do to a live program, by its kind of build, as the
// manual pages state it. A signal found ignored at start stays ignored.
// - The first build (a window): SIGINT and SIGTERM ask the loop to end, which ends with
//   status 0 and the way back, as closing the window does; every other signal (SIGHUP,
//   SIGQUIT) ends the process as it would have, without the way back.
// - The second build (a terminal): every signal that ends a process by default (but
//   SIGKILL, which nothing catches) first hands the terminal back, through the build's
//   `hand_back_at_signals`, then SIGINT and SIGTERM print the way back, and the signal ends
//   the process as it would have: 128 plus its number. Writes after a signal give up on
//   an output that takes nothing for about a second (a frozen remote link), so that the
//   signal still ends the process; a frozen terminal may then be left unrestored.
#pragma once

#include "platform/options/build_kind.h"

namespace kolmera {

// The seconds a write after a signal waits for an output that takes nothing.
inline constexpr double signal_write_seconds = 1.0;

// Catches the kind's signals (until `release_ending_signals`).
void catch_ending_signals(BuildKind kind);
void release_ending_signals();

// SIGINT or SIGTERM has asked a window's loop to end.
bool asked_to_end_by_signal();

// What a terminal's handlers call first, safe in a signal handler; nothing for none.
void hand_back_at_signals(void (*hand_back)());

// Sets the signal's handler (SIG_DFL for its default action), blocking no other signal while
// it runs; safe in a signal handler.
void set_signal_handler(int signal_number, void (*handler)(int));
// The signal is ignored, as under nohup.
bool signal_ignored(int signal_number);

}  // namespace kolmera
