// The program run headless: keys typed one at a time whenever the key queue is empty, the
// virtual clock moved only while the program waits, stopped where the options say.
#pragma once

#include "control/machine.h"
#include "platform/headless/headless_program.h"
#include "platform/headless/snapshot_options.h"

namespace kolmera {

// Runs a fresh program in `m` and returns once it has reached the stop, or ended.
void run_snapshot(Machine& m, const SnapshotOptions& options, float start_clock);
// The same on a program already made over `m`, which can go on running afterwards.
void run_snapshot(HeadlessProgram& run, Machine& m, const SnapshotOptions& options);

}  // namespace kolmera
