// What a class set puts on a student's page, read back with real tools: the student's name
// on the name line, the address's code as black modules 25 mm across at the page's foot, or
// a line saying the address is too long for one.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "lesson/page_document.h"
#include "lesson/worksheet.h"
#include "control/headless_program.h"
#include "snapshot_command.h"

namespace kolmera {
namespace {

using namespace test;

Worksheet named_sheet() {
    HeadlessProgram run(1000.0f);
    EXPECT_TRUE(run.start());
    Worksheet sheet;
    sheet.scenario = run.machine().scenario;
    sheet.address = {"kolmera --clock 1000.00", "https://school.example/k.html#clock=1000.00"};
    sheet.student_name = "Anna de Vries-Özdemir";
    return sheet;
}

std::string written_pdf(const Worksheet& sheet) {
    const std::string path = temporary_file("class_page", ".pdf");
    std::FILE* file = std::fopen(path.c_str(), "wb");
    std::string error;
    EXPECT_TRUE(write_worksheet(sheet, WorksheetFormat::pdf, file, error)) << error;
    std::fclose(file);
    return path;
}

// The extent of the dark pixels in a grey picture: its left, top, right and bottom column
// and row, from pdftoppm's PGM at 10 pixels a millimetre.
struct Extent {
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
};

Extent dark_extent_of(const std::string& pgm) {
    std::ifstream in(pgm, std::ios::binary);
    std::string magic;
    int width, height, depth;
    in >> magic >> width >> height >> depth;
    in.get();
    Extent e;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (in.get() < 128) e.left = std::min(e.left, x), e.right = std::max(e.right, x),
                                e.top = std::min(e.top, y), e.bottom = std::max(e.bottom, y);
    return e;
}

TEST(WorksheetClassHooks, TheNameStandsOnItsLine) {
    const std::string pdf = written_pdf(named_sheet());
    const std::string text = run_command("pdftotext -f 1 -l 1 -layout " + pdf + " -").out;
    EXPECT_NE(text.find("Naam: Anna de Vries-Özdemir"), std::string::npos) << text;
    EXPECT_EQ(text.find("QR-code"), std::string::npos);
    std::remove(pdf.c_str());
}

TEST(WorksheetClassHooks, TheAddressCodeFillsA25MillimetreSquareBesideTheAddress) {
    Worksheet sheet = named_sheet();
    // Any pattern of modules with its corners dark shows where the code's square lies.
    const std::size_t modules = 29;
    sheet.address_code.assign(modules, std::vector<bool>(modules, false));
    for (std::size_t row = 0; row < modules; ++row)
        for (std::size_t column = 0; column < modules; ++column)
            sheet.address_code[row][column] = (row * 7 + column * 3) % 5 == 0 || (row % 28 == 0 && column % 28 == 0);
    const std::string pdf = written_pdf(sheet);
    // The foot's right corner, from 167 mm across and 260 mm down: nothing but the code.
    const std::string picture = temporary_file("class_page_foot", "");
    ASSERT_EQ(run_command("pdftoppm -gray -r 254 -f 1 -l 1 -x 1670 -y 2600 -W 310 -H 300 -singlefile " + pdf + " " +
                          picture).status,
              0);
    const Extent e = dark_extent_of(picture + ".pgm");
    EXPECT_NEAR(e.right - e.left + 1, 250, 2) << "25 mm across";
    EXPECT_NEAR(e.bottom - e.top + 1, 250, 2) << "25 mm high";
    EXPECT_NEAR(1670 + e.right + 1, 1950, 2) << "at the right margin, 15 mm from the edge";
    const std::string text = run_command("pdftotext -f 1 -l 1 " + pdf + " -").out;
    EXPECT_NE(text.find("https://school.example/k.html#clock=1000.00"), std::string::npos) << text;
    for (const std::string& file : {pdf, picture + ".pgm"}) std::remove(file.c_str());
}

TEST(WorksheetClassHooks, AnAddressTooLongForACodeIsSaidSo) {
    Worksheet sheet = named_sheet();
    sheet.address_too_long_for_code = true;
    const std::string pdf = written_pdf(sheet);
    const std::string text = run_command("pdftotext -f 1 -l 1 " + pdf + " -").out;
    EXPECT_NE(text.find("Dit adres is te lang voor een QR-code die een telefoon van papier leest."), std::string::npos)
        << text;
    std::remove(pdf.c_str());
}

}  // namespace
}  // namespace kolmera
