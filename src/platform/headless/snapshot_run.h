// The program run headless: its keys typed one at a time whenever the key queue is empty,
// the virtual clock moved only while the program waits, stopped where the options say.
#pragma once

#include "control/headless_program.h"
#include "platform/headless/snapshot_options.h"

namespace kolmera {

// Runs a fresh program (made with the options' start clock, build and keys) until it has
// reached the stop, or ended. An intro screen still waiting when the keys are all typed is
// ended with Enter.
void run_snapshot(HeadlessProgram& run, const SnapshotOptions& options);

}  // namespace kolmera
