// The lesson's worksheet written onto a file its caller opened: the format the name asks
// for, the bytes of a PDF or an SVG, and a file that refuses them reported in cairo's words.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "lesson/page_document.h"
#include "lesson/worksheet.h"
#include "control/headless_program.h"

namespace kolmera {
namespace {

Worksheet start_sheet(bool answers) {
    HeadlessProgram run(1000.0f);
    EXPECT_TRUE(run.start());
    Worksheet sheet;
    sheet.scenario = run.machine().scenario;
    sheet.answers = answers;
    sheet.address = {"kolmera --clock 1000.00", "kolmera.html#clock=1000.00"};
    return sheet;
}

std::string written(const Worksheet& sheet, WorksheetFormat format) {
    std::FILE* file = std::tmpfile();
    std::string error;
    EXPECT_TRUE(write_worksheet(sheet, format, file, error)) << error;
    std::string bytes;
    std::rewind(file);
    for (int c; (c = std::fgetc(file)) != EOF;) bytes += static_cast<char>(c);
    std::fclose(file);
    return bytes;
}

TEST(WorksheetStream, TheNameEndingInSvgAsksForAnSvgAndEveryOtherForAPdf) {
    const std::pair<const char*, WorksheetFormat> cases[] = {
        {"sheet.svg", WorksheetFormat::svg}, {"Sheet.SVG", WorksheetFormat::svg}, {"sheet.pdf", WorksheetFormat::pdf},
        {"svg", WorksheetFormat::pdf},       {"sheet.svg.pdf", WorksheetFormat::pdf},
    };
    for (const auto& [name, format] : cases) EXPECT_EQ(worksheet_format(name), format) << name;
}

TEST(WorksheetStream, WritesAPdfOrAnSvgOntoTheOpenFile) {
    const std::string pdf = written(start_sheet(true), WorksheetFormat::pdf);
    EXPECT_EQ(pdf.substr(0, 5), "%PDF-");
    EXPECT_NE(pdf.find("%%EOF"), std::string::npos) << "the PDF is complete";
    const std::string svg = written(start_sheet(false), WorksheetFormat::svg);
    EXPECT_EQ(svg.substr(0, 5), "<?xml");
    EXPECT_NE(svg.find("</svg>"), std::string::npos) << "the SVG is complete";
}

TEST(WorksheetStream, AFileThatTakesNoBytesIsAnErrorInCairosWords) {
    std::FILE* full = std::fopen("/dev/full", "wb");
    ASSERT_NE(full, nullptr);
    std::setvbuf(full, nullptr, _IONBF, 0);  // each write fails at once, not at a later flush
    std::string error;
    EXPECT_FALSE(write_worksheet(start_sheet(false), WorksheetFormat::pdf, full, error));
    EXPECT_NE(error.find("error while writing to output stream"), std::string::npos) << error;
    std::fclose(full);
}

}  // namespace
}  // namespace kolmera
