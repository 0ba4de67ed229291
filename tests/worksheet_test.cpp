// The snapshot tool's worksheet, read back with real tools: pdfinfo and pdftotext for the
// PDF, xmllint for the SVG, and the SVG's circles for the strobe picture (sheet_reading.h).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <regex>
#include <sstream>

#include "sheet_reading.h"
#include "four_digits.h"
#include "snapshot_command.h"

namespace kolmera {
namespace {

using namespace test;

// One row drives both Sheet tests. The options go into every run of the snapshot tool, also the
// --text and --state runs that supply the expected numbers. The exposures and sheet_only are added
// by options_of for the runs that write a sheet.
struct SheetCase {
    const char* name;
    const char* options;
    int exposures;
    const char* command;      // what the sheet prints to open the scenario at home
    const char* web_address;  // empty: none
    // The default lets a row leave this field out, and options_of then adds nothing after the
    // exposures.
    const char* sheet_only = "";  // options that only the sheet takes
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name in a failure
// instead of its raw bytes.
void PrintTo(const SheetCase& c, std::ostream* os) { *os << c.name; }

// The expected command is a normal form of the options, not a copy. The clock gets two decimals
// (2500.5 becomes 2500.50), the key that starts the scenario is written as enter whether 3 or f11
// was given, and a + in the web address becomes %2B. The exposures include both ends of the
// accepted range, 2 and 25; SheetOptions checks that 1 and 26 are refused.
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
    {"HeavySlowParticle2", "--clock 5000 --keys enter,3*48,left*18", 7, "kolmera --clock 5000.00 --keys 'enter,3*48,left*18'",
     "kolmera.html#clock=5000.00&keys=enter,3*48,left*18"},
    {"Particle1TooSlowForTheScale", "--clock 1000 --keys enter,right*60", 7,
     "kolmera --clock 1000.00 --keys 'enter,right*60'", "kolmera.html#clock=1000.00&keys=enter,right*60"},
    {"SecondBuild", "--clock 5000 --second-build --keys f11,down*10", 25,
     "kolmera-term --clock 5000.00 --keys 'enter,down*10'", ""},
};

// For the Sticking row this gives "--clock 40000 --keys enter,2*20,+ --exposures 7 ", to which the
// tests append --sheet and perhaps --answers.
std::string options_of(const SheetCase& c) {
    return std::string(c.options) + " --exposures " + std::to_string(c.exposures) + " " + c.sheet_only;
}

// Text that is empty or all spaces gives an empty string: the test on first keeps npos out of the
// substr arithmetic.
std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(' '), last = text.find_last_not_of(' ');
    return first == std::string::npos ? "" : text.substr(first, last - first + 1);
}

// The three fields of a panel row, "(vx2,vy2),m2 : (  9.7484,  6.2139),  2.1764   [...".
std::vector<std::string> panel_fields(const std::string& row) {
    // The third field is matched lazily, so it stops at the first three spaces followed by "[" and
    // takes in no more of the row. A row that does not match gives an empty vector, so callers
    // must check for three fields before indexing.
    static const std::regex fields(R"(^\(vx\d,vy\d\),m\d : \(([^,]+),([^)]+)\),(.+?)   \[)");
    std::smatch m;
    if (!std::regex_search(row, m, fields)) return {};
    return {trimmed(m[1]), trimmed(m[2]), trimmed(m[3])};
}

// Giving the same page as first and last limits the text to that page, and the final "-" sends it
// to standard output instead of a file.
std::string pdf_text(const std::string& pdf, int page) {
    const std::string p = std::to_string(page);
    return run_command("pdftotext -f " + p + " -l " + p + " " + pdf + " -").out;
}

// One in the last digit of a number as written: 0.001 for "4.154".
double last_digit(const std::string& written) {
    const std::size_t point = written.find('.');
    return point == std::string::npos ? 1.0 : std::pow(10.0, -static_cast<double>(written.size() - point - 1));
}

// The fixture holds no state; it only ties the tests below to the SheetCase parameter.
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
    EXPECT_NE(students.find("m1 = " + particle_1[2] + ", (vx1, vy1) = (" + particle_1[0] + ", " + particle_1[1] + ")"),
              std::string::npos)
        << students;
    EXPECT_NE(students.find("m2 = " + particle_2[2]), std::string::npos) << students;
    for (const std::string& velocity : {particle_1[0], particle_1[1], particle_2[0], particle_2[1]})
        EXPECT_NE(teachers.find(velocity), std::string::npos) << velocity << " in\n" << teachers;
    EXPECT_NE(teachers.find("m2 = " + particle_2[2]), std::string::npos);

    // Beside a velocity too wide for its field, its value to four significant digits.
    std::vector<std::string> plain;
    static const std::regex written(R"(= (-?[0-9]+(\.[0-9]+)?))");
    for (auto it = std::sregex_iterator(teachers.begin(), teachers.end(), written); it != std::sregex_iterator(); ++it)
        plain.push_back((*it)[1].str());
    const std::string state = snapshot(std::string(c.options) + " --state").out;
    for (const auto& [field, name] : {std::pair{particle_2[0], "vx2"}, std::pair{particle_2[1], "vy2"}}) {
        if (field[0] != '%') continue;
        const double value = std::strtod(state_value(state, name).c_str(), nullptr);
        EXPECT_NE(std::find(plain.begin(), plain.end(), four_digits(value)), plain.end()) << name << " " << field;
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

// Double precision serves the geometry below, which is compared with tolerances. Tests that demand
// equality read the state with strtof instead.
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
    const double r = state_number(state, "r");
    const double radii[] = {r, r * std::sqrt(state_number(state, "m2") / state_number(state, "m1"))};
    const char* const velocity[2][2][2] = {{{"vx1", "vy1"}, {"ux1", "uy1"}}, {{"vx2", "vy2"}, {"ux2", "uy2"}}};
    const int n = c.exposures;
    for (int particle = 0; particle < 2; ++particle) {
        // The exposures drawn: all, or those the note names.
        std::vector<int> numbers;
        std::smatch note;
        const std::string named = "Deeltje " + std::to_string(particle + 1) + ": alleen opname ([0-9, ent/m]+) (zijn|is) getekend";
        const bool thinned = std::regex_search(students, note, std::regex(named));
        if (thinned) {
            // "1 t/m 4, 7 en 10": runs and single numbers.
            std::istringstream list(std::regex_replace(std::regex_replace(note[1].str(), std::regex(" t/m "), "-"),
                                                       std::regex("[^0-9-]+"), " "));
            for (std::string item; list >> item;) {
                const std::size_t dash = item.find('-');
                const int from = std::stoi(item), to = dash == std::string::npos ? from : std::stoi(item.substr(dash + 1));
                for (int k = from; k <= to; ++k) numbers.push_back(k);
            }
        } else {
            for (int k = 1; k <= 2 * n - 1; ++k) numbers.push_back(k);
        }
        // The circles as drawn, at least 1.5 mm across; in mm.
        const double diameter = std::max(2 * radii[particle] * mm_per_unit, 1.5);
        bool needed = false;  // some phase of all exposures would break the rule
        for (int phase = 0; phase < 2; ++phase) {
            const double vx = state_number(state, velocity[particle][phase][0]);
            const double vy = state_number(state, velocity[particle][phase][1]);
            const double step = std::hypot(vx, vy) / (n - 1) * mm_per_unit;
            needed = needed || step < 2.0 || step < 0.9 * diameter;
            double last_along = 0;  // the departure's first drawn exposure follows the collision's
            bool first = phase == 0;
            for (int k : numbers) {
                if ((phase == 0) != (k <= n)) continue;
                const double along = phase == 0 ? double(k - 1) / (n - 1) - 1 : double(k - n) / (n - 1);
                expected.push_back({along * vx, along * vy, radii[particle]});
                // Two drawn circles of one phase stand 2 mm apart and overlap by at most a tenth.
                const double apart = std::abs(along - last_along) * std::hypot(vx, vy) * mm_per_unit;
                if (!first) {
                    EXPECT_GE(apart, 2.0 - 1e-6) << "particle " << particle + 1 << " exposure " << k;
                    EXPECT_GE(apart, 0.9 * diameter - 1e-6) << "particle " << particle + 1 << " exposure " << k;
                }
                first = false, last_along = along;
            }
        }
        EXPECT_EQ(thinned, needed) << "particle " << particle + 1;
        // A phase whose ends overlap on the page cannot be measured: its velocity is given
        // (particle 1's velocity before is always given).
        for (int phase = 0; phase < 2; ++phase) {
            const double vx = state_number(state, velocity[particle][phase][0]);
            const double vy = state_number(state, velocity[particle][phase][1]);
            const double length = std::hypot(vx, vy) * mm_per_unit;
            const std::string i = std::to_string(particle + 1);
            const std::string given = (phase == 0 ? "(vx" + i + ", vy" + i : "(ux" + i + ", uy" + i) + ") = (";
            const bool unmeasurable = length < 2.0 || length < 0.9 * diameter;
            EXPECT_EQ(students.find(given) != std::string::npos, unmeasurable || (particle == 0 && phase == 0))
                << given << " in\n" << students;
        }
    }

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

// The row's name becomes the suffix of the test name, so it must be unique and consist of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Scenarios, Sheet, testing::ValuesIn(sheet_cases),
                         [](const testing::TestParamInfo<SheetCase>& info) { return info.param.name; });

TEST(SheetAnswers, FourDigitsOfTheTestAreHandWorked) {
    const std::pair<double, const char*> cases[] = {{0.054912508, "0.05491"}, {-4.1544013, "-4.154"}, {0.4499999, "0.4500"},
                                                    {1.0000001, "1.000"},    {-6.764052e-05, "-0.00006764"},
                                                    {12345.6, "12350"},      {9.99996, "10.00"}};
    for (const auto& [value, written] : cases) EXPECT_EQ(four_digits(value), written);
}

// The answers beyond the panel's values are written to four significant digits, trailing
// zeros kept, never in exponent form nor as "-0"; totals before and after that agree within
// that rounding print alike, as the value before.
TEST(SheetAnswers, TotalsAndEnergiesAreWrittenToFourSignificantDigits) {
    const struct {
        const char* options;
        const char* e;     // hand-worked: elastic, between, sticking
        const char* lost;  // nothing lost where the collision is elastic
    } cases[] = {
        {"--clock 1000", "1.000", "0"},
        {"--clock 43200 --keys enter,3*48", "1.000", "0"},
        {"--clock 40000 --keys enter,2*20,+", "0", nullptr},
        {"--clock 1000 --keys enter,right*100,3*30", "1.000", "0"},
        {"--clock 58532.02 --keys enter,1*2,down,right*2,2*19", "0.05000", "0.4566"},
        {"--clock 63544.27 --keys enter,3*4,up,right*2,2*11", "0.4500", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.options);
        const std::string pdf = temporary_file("answers", ".pdf");
        ASSERT_EQ(snapshot(std::string(c.options) + " --answers --sheet " + pdf).status, 0);
        const std::string text = pdf_text(pdf, 2);
        std::remove(pdf.c_str());
        const std::string state = snapshot(std::string(c.options) + " --state").out;
        auto value = [&](const char* name) { return std::strtod(state_value(state, name).c_str(), nullptr); };
        const std::string number = R"((-?[0-9]+(?:\.[0-9]+)?))";
        std::smatch before, after;
        ASSERT_TRUE(std::regex_search(text, before, std::regex("Totale impuls vóór: \\(px, py\\) = \\(" + number + ", " + number + "\\)")))
            << text;
        ASSERT_TRUE(std::regex_search(text, after, std::regex("na: \\(px, py\\) = \\(" + number + ", " + number + "\\)"))) << text;
        // The totals' scale is the longest particle momentum; a total smaller than its
        // fourth digit is rounding noise, as the start scenario's py = m1 * 0.
        const double m1 = value("m1"), m2 = value("m2");
        const double after_total[2] = {m1 * value("ux1") + m2 * value("ux2"), m1 * value("uy1") + m2 * value("uy2")};
        const double before_total[2] = {value("px"), value("py")};
        for (int i = 0; i < 2; ++i) {
            const std::string written = before[i + 1];
            if (std::abs(before_total[i]) > 1e-3) {
                EXPECT_EQ(written, four_digits(before_total[i]));
            } else {
                EXPECT_EQ(written, "0") << before_total[i];
            }
            if (std::abs(after_total[i] - before_total[i]) <= last_digit(written) / 2) {
                EXPECT_EQ(after[i + 1].str(), written) << "totals that agree print alike";
            } else {
                EXPECT_EQ(after[i + 1].str(), four_digits(after_total[i]));
            }
        }
        std::smatch m;
        ASSERT_TRUE(std::regex_search(text, m, std::regex("vóór: ½·m1·v1² \\+ ½·m2·v2² = " + number))) << text;
        const double energy = 0.5 * m1 * (value("vx1") * value("vx1") + value("vy1") * value("vy1")) +
                              0.5 * m2 * (value("vx2") * value("vx2") + value("vy2") * value("vy2"));
        EXPECT_EQ(m[1].str(), four_digits(energy));
        ASSERT_TRUE(std::regex_search(text, m, std::regex("e = \\|u1 − u2\\| / \\|v1 − v2\\| = " + number))) << text;
        EXPECT_EQ(m[1].str(), c.e);
        ASSERT_TRUE(std::regex_search(text, m, std::regex("\\(vóór − na\\) / vóór = " + number))) << text;
        if (c.lost) {
            EXPECT_EQ(m[1].str(), c.lost);
        }
        // No "-.5", no ".5", no "-0" standing alone, no exponent, but in the panel's own
        // fields (the given line repeats the panel's restitution field).
        const std::string written = std::regex_replace(text, std::regex(R"(restitutiecoëfficiënt e = \S+)"), "");
        EXPECT_FALSE(std::regex_search(written, std::regex(R"((^|[^0-9])-?\.[0-9])"))) << written;
        EXPECT_FALSE(std::regex_search(written, std::regex(R"(-0([^.0-9]|$))"))) << written;
        EXPECT_FALSE(std::regex_search(written, std::regex(R"([0-9]e[+-]?[0-9])"))) << written;
    }
}

// The panel's number for e, and the name the students' page gives it, stand side by side;
// e's formula says which velocities are before and after; particle 1 is named as it prints;
// both pages say in a line that their numbers have the screen's decimal point.
TEST(SheetTexts, NameTheCoefficientTheVelocitiesAndTheDecimalPoint) {
    const std::string pdf = temporary_file("texts", ".pdf");
    ASSERT_EQ(snapshot("--clock 63544.27 --keys enter,3*4,up,right*2,2*11 --answers --sheet " + pdf).status, 0);
    const std::string students = pdf_text(pdf, 1), answers = pdf_text(pdf, 2);
    std::remove(pdf.c_str());
    EXPECT_NE(students.find("4. Restitutiecoëfficiënt e = |u1 − u2| / |v1 − v2|,\nmet u de snelheden na de botsing en v die vóór:"),
              std::string::npos)
        << students;
    EXPECT_NE(students.find("deeltje 1 (open cirkel)"), std::string::npos) << students;
    EXPECT_EQ(students.find("(wit)"), std::string::npos);
    EXPECT_NE(students.find("Getallen op dit blad hebben een decimale punt, zoals op het scherm: 0.25 is 0,25."),
              std::string::npos);
    EXPECT_NE(answers.find("restitutiecoëfficiënt e = 0.4500 (op het scherm: kolmerascoeff.)"), std::string::npos) << answers;
    EXPECT_NE(answers.find("e = |u1 − u2| / |v1 − v2| = 0.4500 (u: na de botsing, v: vóór;"), std::string::npos) << answers;
    EXPECT_NE(answers.find("Getallen met een decimale punt, zoals op het scherm; het CSV-bestand houdt decimale komma's"),
              std::string::npos);
}

std::vector<WordBox> words_on(const std::string& pdf, int page) {
    const std::string p = std::to_string(page);
    const std::string words = run_command("pdftotext -bbox -f " + p + " -l " + p + " " + pdf + " -").out;
    static const std::regex word(
        R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)">([^<]*)</word>)re");
    std::vector<WordBox> found;
    for (auto it = std::sregex_iterator(words.begin(), words.end(), word); it != std::sregex_iterator(); ++it)
        found.push_back({(*it)[5], std::stod((*it)[1]), std::stod((*it)[2]), std::stod((*it)[3]), std::stod((*it)[4])});
    return found;
}

// Each answer to a question has a line of its own with at least 5 cm to write on after its
// words (before, one line held the momenta before and after, about 4 cm each), and the page
// stays one A4 page.
TEST(SheetQuestions, EachAnswerHasALineOfItsOwnWithRoomToWork) {
    const std::string pdf = temporary_file("questions", ".pdf");
    ASSERT_EQ(snapshot("--clock 1000 --sheet " + pdf).status, 0);
    EXPECT_NE(run_command("pdfinfo " + pdf).out.find("Pages:           1\n"), std::string::npos);
    const std::vector<WordBox> words = words_on(pdf, 1);
    std::remove(pdf.c_str());
    const double mm = 72 / 25.4, column_right = (15.0 + 88.0) * mm;
    // The answers' lines, indented 3 mm under their questions, each ending in "=".
    std::map<long, std::vector<WordBox>> lines;
    for (const WordBox& w : words)
        if (w.left < column_right && w.top > 200 * mm && w.top < 264 * mm) lines[std::lround(w.top * 10)].push_back(w);
    std::vector<double> answers_at;
    double lowest = 0;
    for (const auto& [top, line] : lines) {
        if (std::abs(line.front().left - 18 * mm) > 0.5 * mm) continue;
        EXPECT_EQ(line.back().text, "=");
        EXPECT_GE(column_right - line.back().right, 50 * mm) << "at y " << top / 10.0 / mm << " mm";
        answers_at.push_back(line.front().top);
        lowest = std::max(lowest, line.front().bottom);
    }
    // vóór and na of the momentum and of the energy, the share, e.
    EXPECT_EQ(answers_at.size(), 6u);
    for (std::size_t i = 1; i < answers_at.size(); ++i) EXPECT_GT(answers_at[i] - answers_at[i - 1], 4.5 * mm);
    for (const WordBox& w : words)
        if (w.text == "Thuis") {
            EXPECT_GT(w.top, lowest + 2 * mm) << "the questions end above the foot";
        }
}

// A way back too long for one line at 8 pt goes on over a second, and no text of the page
// outside the strobe picture is smaller than 8 pt.
TEST(SheetFooter, ALongWayBackWrapsRatherThanShrinking) {
    std::string keys = "enter";
    // Neighbouring keys differ, so there is no run to shorten to the key*count form. The list
    // comes to 185 characters.
    for (int i = 0; i < 30; ++i) keys += i % 2 ? ",up,3" : ",left,1";
    const std::string pdf = temporary_file("long", ".pdf");
    ASSERT_EQ(snapshot("--clock 1000 --keys " + keys + " --sheet " + pdf).status, 0);
    // With -bbox pdftotext gives each word with its box in points, measured from the top of the
    // page.
    const std::string words = run_command("pdftotext -bbox -f 1 -l 1 " + pdf + " -").out;
    // The raw string needs its own delimiter because the pattern contains a bracket followed by a
    // quote, which would end a plain one.
    static const std::regex word(R"re(<word xMin="[0-9.]+" yMin="([0-9.]+)" xMax="[0-9.]+" yMax="([0-9.]+)">([^<]*)</word>)re");
    const double picture_top = 57.0 * 72 / 25.4, picture_bottom = 147.0 * 72 / 25.4;
    int words_read = 0;
    for (auto it = std::sregex_iterator(words.begin(), words.end(), word); it != std::sregex_iterator(); ++it) {
        const double top = std::stod((*it)[1]), bottom = std::stod((*it)[2]);
        // The picture lies between 57 and 147 mm from the top, about 161.6 to 416.7 points. Only
        // words wholly inside that band are skipped.
        if (top > picture_top && bottom < picture_bottom) continue;
        ++words_read;
        // DejaVu Sans's words stand 1.07 times their size high in pdftotext's boxes.
        EXPECT_GE((bottom - top) / 1.07, 8.0 - 0.05) << (*it)[3];
    }
    // Without this count the loop would also pass if the pattern matched no words at all.
    EXPECT_GT(words_read, 100);
    const std::string command = "kolmera --clock 1000.00 --keys '" + keys + "'";
    const std::string page = pdf_text(pdf, 1);
    EXPECT_EQ(page.find(command), std::string::npos) << "on one line";
    // Taking out the line breaks and the indents after them must give back the exact command, so
    // wrapping may not add a hyphen or drop a key.
    EXPECT_NE(std::regex_replace(page, std::regex("\n *"), "").find(command), std::string::npos) << page;
    std::remove(pdf.c_str());
}

struct Stroke {
    double width;
    std::string colour;
    double x0, y0, x1, y1;  // points, y down
};

// The straight strokes of one segment each in cairo's SVG.
std::vector<Stroke> strokes_in(const std::string& svg) {
    static const std::regex path(
        R"re(stroke-width:([0-9.]+);[^"]*stroke:rgb\(([^)]*)\);[^"]*" d="M ([-0-9.]+) ([-0-9.]+) L ([-0-9.]+) ([-0-9.]+) ")re");
    std::vector<Stroke> found;
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), path); it != std::sregex_iterator(); ++it)
        found.push_back({std::stod((*it)[1]), (*it)[2], std::stod((*it)[3]), std::stod((*it)[4]), std::stod((*it)[5]),
                         std::stod((*it)[6])});
    return found;
}

bool near(double x0, double y0, double x1, double y1) { return std::hypot(x1 - x0, y1 - y0) < 0.1; }

// Whether the segment passes through the box (sampled every 0.05 pt).
bool through(const Stroke& s, const WordBox& box) {
    const int steps = static_cast<int>(std::hypot(s.x1 - s.x0, s.y1 - s.y0) / 0.05) + 1;
    for (int i = 0; i <= steps; ++i) {
        const double x = s.x0 + (s.x1 - s.x0) * i / steps, y = s.y0 + (s.y1 - s.y0) * i / steps;
        if (x > box.left && x < box.right && y > box.top && y < box.bottom) return true;
    }
    return false;
}

// The answers page's parallelograms start both from the collision point, as the students
// are asked to draw them: the one before has its corners at m1 v1, the total and m2 v2, and
// its total is the one after's. The total's label stands clear of every line and 1 mm
// inside the frame.
TEST(SheetParallelograms, BothGoForwardAndTheLabelStandsClear) {
    for (const char* options : {"--clock 1000", "--clock 58532.02 --keys enter,1*2,down,right*2,2*19",
                                "--clock 40000 --keys enter,2*20,+", "--clock 1000 --keys enter,right*100,3*30",
                                "--clock 43200 --keys enter,3*48", "--clock 5000 --keys enter,3*48,left*18"}) {
        SCOPED_TRACE(options);
        const std::string svg = temporary_file("answers", ".svg"), pdf = temporary_file("answers", ".pdf");
        ASSERT_EQ(snapshot(std::string(options) + " --answers --sheet " + svg).status, 0);
        ASSERT_EQ(snapshot(std::string(options) + " --answers --sheet " + pdf).status, 0);
        const std::vector<Stroke> strokes = strokes_in(read_file(svg));
        const std::vector<WordBox> words = words_on(pdf, 2);
        const std::string text = pdf_text(pdf, 2);
        std::remove(svg.c_str());
        std::remove(pdf.c_str());
        std::smatch scale;
        ASSERT_TRUE(std::regex_search(text, scale, std::regex(R"(1 cm = ([0-9.]+) eenheden)"))) << text;
        const double points_per_unit = 72.0 / 2.54 / std::stod(scale[1]);
        const double mm = 72 / 25.4;

        // The totals: the widest strokes, 1.3 mm before and 0.6 mm after.
        const Stroke* before = nullptr;
        const Stroke* after = nullptr;
        for (const Stroke& s : strokes) {
            if (std::abs(s.width - 1.3 * mm) < 0.01) before = &s;
            if (std::abs(s.width - 0.6 * mm) < 0.01) after = &s;
        }
        ASSERT_TRUE(before && after);
        EXPECT_TRUE(near(before->x0, before->y0, after->x0, after->y0)) << "from one point";
        EXPECT_TRUE(near(before->x1, before->y1, after->x1, after->y1)) << "to one total";
        const std::string state = snapshot(std::string(options) + " --state").out;
        auto value = [&](const char* name) { return std::stod(state_value(state, name)); };
        const double ox = before->x0, oy = before->y0;
        EXPECT_TRUE(near(before->x1, before->y1, ox + value("px") * points_per_unit, oy - value("py") * points_per_unit));
        // The before's sides in its colour: from the total's tip back to m1 v1 and to m2 v2.
        const double corners[2][2] = {{value("m1") * value("vx1"), value("m1") * value("vy1")},
                                      {value("m2") * value("vx2"), value("m2") * value("vy2")}};
        for (const auto& corner : corners) {
            const double x = ox + corner[0] * points_per_unit, y = oy - corner[1] * points_per_unit;
            bool side = false;
            for (const Stroke& s : strokes)
                side = side || (s.colour == before->colour && s.width < 0.4 * mm &&
                                ((near(s.x0, s.y0, x, y) && near(s.x1, s.y1, before->x1, before->y1)) ||
                                 (near(s.x1, s.y1, x, y) && near(s.x0, s.y0, before->x1, before->y1))));
            EXPECT_TRUE(side) << "a side to (" << corner[0] << ", " << corner[1] << ")";
        }

        // The label's words, as one box.
        const struct {
            double x, y, width, height;
        } frame{15 * mm, 163 * mm, 180 * mm, 90 * mm};
        WordBox label{"", 1e9, 1e9, -1e9, -1e9};
        int parts = 0;
        for (const WordBox& w : words)
            if (w.top > frame.y && w.bottom < frame.y + frame.height && (w.text == "p" || w.text == "(vóór" || w.text == "en" || w.text == "na)")) {
                ++parts;
                label = {"", std::min(label.left, w.left), std::min(label.top, w.top), std::max(label.right, w.right),
                         std::max(label.bottom, w.bottom)};
            }
        ASSERT_EQ(parts, 4);
        EXPECT_GE(label.left - frame.x, 0.9 * mm);
        EXPECT_GE(label.top - frame.y, 0.9 * mm);
        EXPECT_GE(frame.x + frame.width - label.right, 0.9 * mm);
        EXPECT_GE(frame.y + frame.height - label.bottom, 0.9 * mm);
        for (const Stroke& s : strokes)
            if (s.width > 0.3 * mm) {
                EXPECT_FALSE(through(s, label)) << "a line through the label: " << s.x0 << " " << s.y0 << " " << s.x1 << " " << s.y1;
            }
    }
}

// DejaVu Sans's words stand 1.07 times their size high in pdftotext's boxes: in points.
double size_of(const WordBox& w) { return (w.bottom - w.top) / 1.07; }

// No text of an answers page is below 8 pt, a plain value beside an overflowing field too.
TEST(SheetAnswers, NoTextIsSmallerThanEightPoints) {
    for (const char* options : {"--clock 1000 --keys enter,right*100,3*30", "--clock 1000 --keys enter,right*35"}) {
        const std::string pdf = temporary_file("answers", ".pdf");
        ASSERT_EQ(snapshot(std::string(options) + " --answers --sheet " + pdf).status, 0);
        const std::vector<WordBox> words = words_on(pdf, 2);
        std::remove(pdf.c_str());
        EXPECT_GT(words.size(), 100u);
        for (const WordBox& w : words) EXPECT_GE(size_of(w), 8.0 - 0.05) << options << ": " << w.text;
    }
}

// A web address whose scenario addresses do not fit two lines at 8 pt is refused, in one
// line that says how many of its characters fit; that many fit, on two lines at 8 pt.
TEST(SheetOptions, AWebAddressTooLongForTwoLinesIsRefused) {
    const std::string page = "https://school.example/" + std::string(2000, 'k') + ".html";
    const std::string folder = temporary_file("long_address", "");
    ASSERT_EQ(run_command("mkdir -p " + folder).status, 0);
    const std::string outputs[] = {"--clock 1000 --keys enter,3*4 --sheet " + folder + "/s.pdf",
                                   "--clock 1000 --keys enter,3*4 --answer-sheet " + folder + "/a.pdf",
                                   "--clock 1000 --class 3 --sheet " + folder + "/c.pdf --data " + folder + "/c.csv"};
    for (const std::string& output : outputs) {
        SCOPED_TRACE(output);
        const Result r = snapshot(output + " --web-address " + page);
        EXPECT_EQ(r.status, 2);
        ASSERT_EQ(lines_of(r.err).size(), 1u) << r.err;
        std::smatch m;
        ASSERT_TRUE(std::regex_search(r.err, m, std::regex(
            R"(^kolmera-snapshot: --web-address has 2028 characters: a scenario's address must fit 2 lines at 8 pt at the foot of a sheet, which leaves ([0-9]+) characters for it\n$)")))
            << r.err;
        const std::size_t room = std::stoul(m[1]);
        // Each line at 8 pt holds about 180 mm / 1.6 mm of "k": two lines, less the lead and
        // the scenario's part, leave well over 100 and well under 220.
        EXPECT_GT(room, 100u);
        EXPECT_LT(room, 220u);
        EXPECT_EQ(run_command("ls -A " + folder).out, "") << "nothing written";

        const Result fits = snapshot(output + " --web-address " + page.substr(0, room));
        EXPECT_EQ(fits.status, 0) << fits.err;
        const Result longer = snapshot(output + " --web-address " + page.substr(0, room + 60));
        EXPECT_EQ(longer.status, 2);
        run_command("rm -f " + folder + "/*");
    }
    // The longest that fits: on two lines, none below 8 pt.
    const std::string pdf = folder + "/fits.pdf";
    const Result r = snapshot("--clock 1000 --keys enter,3*4 --sheet " + pdf + " --web-address " + page);
    std::smatch m;
    ASSERT_TRUE(std::regex_search(r.err, m, std::regex("leaves ([0-9]+) characters")));
    ASSERT_EQ(snapshot("--clock 1000 --keys enter,3*4 --sheet " + pdf + " --web-address " + page.substr(0, std::stoul(m[1]))).status, 0);
    std::set<long> lines;
    for (const WordBox& w : words_on(pdf, 1)) {
        if (w.top < 262 * 72 / 25.4) continue;
        EXPECT_GE(size_of(w), 8.0 - 0.05) << w.text;
        if (w.text.find("kkkk") != std::string::npos) lines.insert(std::lround(w.top));
    }
    EXPECT_EQ(lines.size(), 2u) << "the address on two lines";
    run_command("rm -r " + folder);
}

// Bad arguments give status 2, nothing on standard output, and a first error line that contains
// the offending value or the option concerned. A file that cannot be written gives status 1
// instead.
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
    // Each case follows a valid --clock, so the refusal comes from the arguments of the case
    // itself.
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
    // The output names are created as folders, so the parent exists but the file itself cannot be
    // put in place. That is a different failure from the missing parent folder tried beside it.
    ASSERT_EQ(run_command("mkdir -p " + folder + "/sheet.pdf " + folder + "/sheet.svg " + folder + "/pass.gif").status, 0);
    for (const std::string& output : {std::string("--sheet /nonexistent-folder/a.pdf"), std::string("--gif /nonexistent-folder/a.gif"),
                                      "--sheet " + folder + "/sheet.pdf", "--sheet " + folder + "/sheet.svg",
                                      "--gif " + folder + "/pass.gif"}) {
        const Result r = snapshot("--clock 100 " + output);
        EXPECT_EQ(r.status, 1) << output;
        // The path is what follows the first space, as each output is an option and its value.
        const std::string path = output.substr(output.find(' ') + 1);
        EXPECT_NE(r.err.find("cannot write '" + path + "'"), std::string::npos) << r.err;
        EXPECT_EQ(lines_of(r.err).size(), 1u) << r.err;
    }
    // The -A flag also lists names that start with a dot, so a hidden temporary file would show
    // up. The three folders must still be there, and the expected text relies on ls sorting them
    // by name.
    EXPECT_EQ(run_command("ls -A " + folder).out, "pass.gif\nsheet.pdf\nsheet.svg\n") << "no partial file left";
    run_command("rm -r " + folder);
}

}  // namespace
}  // namespace kolmera
