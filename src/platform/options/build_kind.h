// Which of the program's two builds runs the core. The first is the desktop program, the
// page and the snapshot tool; the second is the terminal build (and
// `kolmera-snapshot --second-build`). They differ only in what this header picks: the random
// sequence (platform/time/random_source.h), whether F11 and F12 reach the program, the
// command that opens a scenario again, and whether a scenario opens in the page too.
#pragma once

#include <string_view>

namespace kolmera {

enum class BuildKind { first, second };

// The second build reads the enhanced keyboard; the first never sees F11 or F12.
constexpr bool reads_f11_and_f12(BuildKind kind) { return kind == BuildKind::second; }

// The command of the build's live program: `kolmera` or `kolmera-term`.
constexpr std::string_view command_name(BuildKind kind) {
    return kind == BuildKind::second ? "kolmera-term" : "kolmera";
}

// Only the first build's scenarios open in the page (kolmera.html), which runs its sequence.
constexpr bool opens_in_page(BuildKind kind) { return kind == BuildKind::first; }

}  // namespace kolmera
