// The snapshot tool's worksheet, read back with real tools: pdfinfo and pdftotext for the
// PDF, xmllint for the SVG, and the SVG's circles for the strobe picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>

#include "snapshot_command.h"

namespace kolmera {
namespace {

using namespace test;

struct SheetCase {
    const char* name;
    const char* options;
    int exposures;
    const char* command;      // what the sheet prints to open the scenario at home
    const char* web_address;  // empty: none
    const char* sheet_only = "";  // options that only the sheet takes
};

void PrintTo(const SheetCase& c, std::ostream* os) { *os << c.name; }

const SheetCase sheet_cases[] = {
    {"StartScenario", "--clock 1000", 7, "kolmera --clock 1000.00", "kolmera.html#clock=1000.00"},
    {"MuchFasterParticle2", "--clock 1000 --keys enter,right*35", 7,
     "kolmera --clock 1000.00 --keys 'enter,right*35'", "kolmera.html#clock=1000.00&keys=enter,right*35"},
    {"MuchHeavierParticle2", "--clock 2500.5 --keys 3,3*44", 2, "kolmera --clock 2500.50 --keys 'enter,3*44'",
     "kolmera.html#clock=2500.50&keys=enter,3*44"},
    {"Sticking", "--clock 40000 --keys enter,2*20,+", 7, "kolmera --clock 40000.00 --keys 'enter,2*20,+'",
     "kolmera.html#clock=40000.00&keys=enter,2*20,%2B"},
    {"Particle2OffTheScreen", "--clock 1000 --keys enter,right*20", 9, "kolmera --clock 1000.00 --keys 'enter,right*20'",
     "https://school.example/k.html#clock=1000.00&keys=enter,right*20", "--web-address https://school.example/k.html"},
    {"FarTooFastParticle2", "--clock 1000 --keys enter,right*100,3*30", 7,
     "kolmera --clock 1000.00 --keys 'enter,right*100,3*30'", "kolmera.html#clock=1000.00&keys=enter,right*100,3*30"},
    {"SecondBuild", "--clock 5000 --second-build --keys f11,down*10", 25,
     "kolmera-term --clock 5000.00 --keys 'enter,down*10'", ""},
};

std::string options_of(const SheetCase& c) {
    return std::string(c.options) + " --exposures " + std::to_string(c.exposures) + " " + c.sheet_only;
}

std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(' '), last = text.find_last_not_of(' ');
    return first == std::string::npos ? "" : text.substr(first, last - first + 1);
}

// The three fields of a panel row, "(vx2,vy2),m2 : (  9.7484,  6.2139),  2.1764   [...".
std::vector<std::string> panel_fields(const std::string& row) {
    static const std::regex fields(R"(^\(vx\d,vy\d\),m\d : \(([^,]+),([^)]+)\),(.+?)   \[)");
    std::smatch m;
    if (!std::regex_search(row, m, fields)) return {};
    return {trimmed(m[1]), trimmed(m[2]), trimmed(m[3])};
}

std::string pdf_text(const std::string& pdf, int page) {
    const std::string p = std::to_string(page);
    return run_command("pdftotext -f " + p + " -l " + p + " " + pdf + " -").out;
}

class Sheet : public testing::TestWithParam<SheetCase> {};

TEST_P(Sheet, PdfShowsThePanelsNumbersAndTheCommandOnA4) {
    const SheetCase& c = GetParam();
    const std::string pdf = temporary_file("sheet", ".pdf"), answers = temporary_file("answers", ".pdf");
    ASSERT_EQ(snapshot(options_of(c) + " --sheet " + pdf).status, 0);
    const Result made = snapshot(options_of(c) + " --answers --sheet " + answers);
    ASSERT_EQ(made.status, 0) << made.err;

    for (const auto& [file, pages] : {std::pair{pdf, "1"}, std::pair{answers, "2"}}) {
        const std::string info = run_command("pdfinfo " + file).out;
        EXPECT_TRUE(std::regex_search(info, std::regex(std::string("Pages: +") + pages + "\n"))) << info;
        EXPECT_NE(info.find("(A4)"), std::string::npos) << info;
    }

    const auto rows = lines_of(snapshot(std::string(c.options) + " --at restart --text").out);
    ASSERT_GE(rows.size(), 2u);
    const auto particle_1 = panel_fields(rows[0]), particle_2 = panel_fields(rows[1]);
    ASSERT_EQ(particle_1.size(), 3u) << rows[0];
    ASSERT_EQ(particle_2.size(), 3u) << rows[1];

    const std::string students = pdf_text(pdf, 1), teachers = pdf_text(answers, 2);
    EXPECT_NE(students.find("m1 = " + particle_1[2]), std::string::npos) << students;
    EXPECT_NE(students.find("m2 = " + particle_2[2]), std::string::npos) << students;
    for (const std::string& velocity : {particle_1[0], particle_1[1], particle_2[0], particle_2[1]})
        EXPECT_NE(teachers.find(velocity), std::string::npos) << velocity << " in\n" << teachers;
    EXPECT_NE(teachers.find("m2 = " + particle_2[2]), std::string::npos);

    // Beside a velocity too wide for its field, its plain value in scientific notation.
    std::vector<double> plain;
    static const std::regex scientific(R"(= (-?[0-9.]+e[+-][0-9]+))");
    for (auto it = std::sregex_iterator(teachers.begin(), teachers.end(), scientific); it != std::sregex_iterator(); ++it)
        plain.push_back(std::stod((*it)[1]));
    const std::string state = snapshot(std::string(c.options) + " --state").out;
    for (const auto& [field, name] : {std::pair{particle_2[0], "vx2"}, std::pair{particle_2[1], "vy2"}}) {
        if (field[0] != '%') continue;
        const double value = std::stod(state_value(state, name));
        EXPECT_TRUE(std::any_of(plain.begin(), plain.end(), [&](double p) { return std::abs(p - value) <= 1e-5 * std::abs(value); }))
            << name << " " << field;
    }
    EXPECT_EQ(pdf_text(answers, 1), students) << "the answers follow the students' page unchanged";

    for (const std::string& text : {students, teachers}) {
        EXPECT_NE(text.find(c.command), std::string::npos) << c.command << " in\n" << text;
        if (*c.web_address) EXPECT_NE(text.find(c.web_address), std::string::npos) << c.web_address;
        else EXPECT_EQ(text.find(".html"), std::string::npos);
    }
    EXPECT_NE(students.find("100 %"), std::string::npos);
    std::remove(pdf.c_str());
    std::remove(answers.c_str());
}

struct Circle {
    double x, y, radius;
};

// The circles of an SVG drawn by cairo outside its glyph definitions: paths of Bezier arcs
// that close where they began, their ends at one distance from their mean (to cairo's
// 1/256 of a point).
std::vector<Circle> circles_in(const std::string& svg) {
    std::vector<Circle> circles;
    const std::size_t body = svg.find("</defs>");
    static const std::regex path_data(R"re(<path[^>]* d="([^"]*)")re");
    for (auto it = std::sregex_iterator(svg.begin() + static_cast<long>(body == std::string::npos ? 0 : body),
                                        svg.end(), path_data);
         it != std::sregex_iterator(); ++it) {
        std::istringstream in((*it)[1].str());
        std::string command;
        double x0, y0;
        if (!(in >> command >> x0 >> y0) || command != "M") continue;
        std::vector<std::pair<double, double>> ends{{x0, y0}};
        bool only_curves = true;
        while (in >> command) {
            double v[6];
            if (command != "C" || !(in >> v[0] >> v[1] >> v[2] >> v[3] >> v[4] >> v[5])) {
                only_curves = false;
                break;
            }
            ends.emplace_back(v[4], v[5]);
        }
        if (!only_curves || ends.size() < 3 || std::hypot(ends.back().first - x0, ends.back().second - y0) > 0.01)
            continue;
        ends.pop_back();
        Circle c{0, 0, 0};
        for (const auto& [x, y] : ends) c.x += x / ends.size(), c.y += y / ends.size();
        c.radius = std::hypot(x0 - c.x, y0 - c.y);
        bool round = c.radius > 0;
        for (const auto& [x, y] : ends) round = round && std::abs(std::hypot(x - c.x, y - c.y) - c.radius) < 0.01;
        if (round) circles.push_back(c);
    }
    return circles;
}

std::string read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

double state_number(const std::string& state, const char* name) { return std::stod(state_value(state, name)); }

TEST_P(Sheet, SvgIsXmlAndItsCirclesStandWhereTheVelocitiesPutThem) {
    const SheetCase& c = GetParam();
    const std::string svg = temporary_file("sheet", ".svg"), pdf = temporary_file("sheet", ".pdf");
    const std::string answers = temporary_file("answers", ".svg");
    ASSERT_EQ(snapshot(options_of(c) + " --sheet " + svg).status, 0);
    ASSERT_EQ(snapshot(options_of(c) + " --sheet " + pdf).status, 0);
    ASSERT_EQ(snapshot(options_of(c) + " --answers --sheet " + answers).status, 0);
    for (const std::string& file : {svg, answers}) {
        const Result parsed = run_command("xmllint --noout " + file);
        EXPECT_EQ(parsed.status, 0) << parsed.err;
    }

    // The scale as the sheet states it: world units per centimetre, and so per point.
    const std::string students = pdf_text(pdf, 1);
    std::smatch scale;
    ASSERT_TRUE(std::regex_search(students, scale, std::regex(R"(1 cm = ([0-9.e+-]+) eenheden)"))) << students;
    const double units_per_cm = std::stod(scale[1]);
    const double points_per_unit = 72.0 / 2.54 / units_per_cm, mm_per_unit = 10.0 / units_per_cm;

    // The exposures, from the velocities: approaching the origin along -v, leaving along u.
    const std::string state = snapshot(std::string(c.options) + " --state").out;
    struct Expected {
        double x, y, radius;
    };
    std::vector<Expected> expected;
    bool any_crowded = false;
    const double r = state_number(state, "r");
    const double radii[] = {r, r * std::sqrt(state_number(state, "m2") / state_number(state, "m1"))};
    const char* const velocity[2][2][2] = {{{"vx1", "vy1"}, {"ux1", "uy1"}}, {{"vx2", "vy2"}, {"ux2", "uy2"}}};
    const int n = c.exposures;
    for (int particle = 0; particle < 2; ++particle)
        for (int phase = 0; phase < 2; ++phase) {
            const double vx = state_number(state, velocity[particle][phase][0]);
            const double vy = state_number(state, velocity[particle][phase][1]);
            const bool crowded = std::hypot(vx, vy) / (n - 1) * mm_per_unit < 2.0;
            any_crowded = any_crowded || crowded;
            for (int k = 0; k < n; ++k) {
                if (crowded && k != 0 && k != n - 1) continue;  // only the phase's ends are drawn
                const double along = phase == 0 ? double(k) / (n - 1) - 1 : double(k) / (n - 1);
                expected.push_back({along * vx, along * vy, radii[particle]});
            }
        }
    EXPECT_EQ(any_crowded, students.find("minder dan 2 mm") != std::string::npos);

    // The collision point is where some circle of particle 1 stands; try each.
    const auto circles = circles_in(read_file(svg));
    // Circles too small to see are drawn larger; their radius is not checked.
    const double to_scale = 72.0 / 25.4 * 0.5;
    auto drawn = [&](double x, double y, double radius) {
        for (const Circle& d : circles)
            if (std::hypot(d.x - x, d.y - y) < 0.05 && (radius < to_scale || std::abs(d.radius - radius) < 0.05))
                return true;
        return false;
    };
    std::size_t best = 0;
    for (const Circle& origin : circles) {
        std::size_t found = 0;
        for (const Expected& e : expected)
            found += drawn(origin.x + e.x * points_per_unit, origin.y - e.y * points_per_unit, e.radius * points_per_unit);
        best = std::max(best, found);
    }
    EXPECT_EQ(best, expected.size()) << "of " << circles.size() << " circles";
    for (const std::string& file : {svg, pdf, answers}) std::remove(file.c_str());
}

INSTANTIATE_TEST_SUITE_P(Scenarios, Sheet, testing::ValuesIn(sheet_cases),
                         [](const testing::TestParamInfo<SheetCase>& info) { return info.param.name; });

TEST(SheetOptions, BadValuesExitTwoNamingThem) {
    const struct {
        const char* args;
        const char* named;
    } cases[] = {
        {"--sheet notes.txt", "notes.txt"},
        {"--sheet pdf", "'pdf'"},
        {"--sheet .pdf", "'.pdf'"},
        {"--sheet a.pdf --exposures 1", "'1'"},
        {"--sheet a.pdf --exposures 26", "'26'"},
        {"--answers", "--sheet"},
        {"--exposures 5", "--sheet"},
        {"--second-build --sheet a.pdf --web-address https://x/k.html", "--web-address"},
        {"--sheet a.pdf --web-address 'a b'", "'a b'"},
        {"--sheet a.pdf --at intro", "intro"},
        {"--sheet a.pdf --keys enter,esc", "Esc"},
    };
    for (const auto& c : cases) {
        const Result r = snapshot(std::string("--clock 100 ") + c.args);
        EXPECT_EQ(r.status, 2) << c.args;
        const auto lines = lines_of(r.err);
        ASSERT_FALSE(lines.empty()) << c.args;
        EXPECT_NE(lines[0].find(c.named), std::string::npos) << lines[0];
        EXPECT_TRUE(r.out.empty());
    }
}

TEST(SheetOptions, AFileThatCannotBeWrittenExitsOneAndLeavesNothing) {
    // A folder that does not exist, and a name taken by a folder.
    const std::string folder = temporary_file("taken", "");
    ASSERT_EQ(run_command("mkdir -p " + folder + "/sheet.pdf " + folder + "/sheet.svg " + folder + "/pass.gif").status, 0);
    for (const std::string& output : {std::string("--sheet /nonexistent-folder/a.pdf"), std::string("--gif /nonexistent-folder/a.gif"),
                                      "--sheet " + folder + "/sheet.pdf", "--sheet " + folder + "/sheet.svg",
                                      "--gif " + folder + "/pass.gif"}) {
        const Result r = snapshot("--clock 100 " + output);
        EXPECT_EQ(r.status, 1) << output;
        const std::string path = output.substr(output.find(' ') + 1);
        EXPECT_NE(r.err.find("cannot write '" + path + "'"), std::string::npos) << r.err;
        EXPECT_EQ(lines_of(r.err).size(), 1u) << r.err;
    }
    EXPECT_EQ(run_command("ls -A " + folder).out, "pass.gif\nsheet.pdf\nsheet.svg\n") << "no partial file left";
    run_command("rm -r " + folder);
}

}  // namespace
}  // namespace kolmera
