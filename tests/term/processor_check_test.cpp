#include "platform/term/processor_check.h"

#include <gtest/gtest.h>

namespace kolmera {
namespace {

// The refusal itself is shown in tmux, through the test build's failing check.
TEST(ProcessorCheck, ThisMachinesProcessorIsAnEighty386OrLater) { EXPECT_TRUE(processor_is_80386_or_later()); }

}  // namespace
}  // namespace kolmera
