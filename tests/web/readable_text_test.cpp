// The screen's text as a screen reader gets it: the rows that hold text, without the spaces
// that place them.
#include <gtest/gtest.h>

#include <string>

#include "platform/web/readable_text.h"

namespace kolmera {
namespace {

// A row of ten columns.
std::string row(const char* text) {
    std::string r = text;
    r.resize(10, ' ');
    return r;
}

TEST(ReadableText, KeepsTheRowsWithTextAndTrimsThem) {
    const std::string printed = row("") + row("  Kolmera") + row("") + row("a  b") + row("         z");
    EXPECT_EQ(readable_rows(printed, 10), "Kolmera\na  b\nz");
    EXPECT_EQ(readable_rows(row("") + row(""), 10), "");
}

}  // namespace
}  // namespace kolmera
