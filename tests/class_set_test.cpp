// The snapshot tool's class set, read back with real tools: pdfinfo and pdftotext for the
// students' pages and the teacher's file, the program's own panel (--text) for what each
// page's printed command opens, and the CSV as a spreadsheet reads it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "four_digits.h"
#include "snapshot_command.h"

namespace kolmera {
namespace {

using namespace test;

// Gives -1 when pdfinfo prints no page count, for instance because the PDF is missing, so that a
// comparison with the expected count fails instead of stoi throwing.
int pages_of(const std::string& pdf) {
    std::smatch m;
    // The output needs a name of its own: the match holds iterators into this string and is read
    // after the search.
    const std::string info = run_command("pdfinfo " + pdf).out;
    return std::regex_search(info, m, std::regex(R"(Pages: +(\d+))")) ? std::stoi(m[1]) : -1;
}

// Pages count from 1. The same number as first and last page limits the text to that page, and the
// closing "-" sends it to standard output.
std::string page_text(const std::string& pdf, int page) {
    const std::string p = std::to_string(page);
    return run_command("pdftotext -f " + p + " -l " + p + " " + pdf + " -").out;
}

// Reads in binary, so that the byte order mark and the "\r" of the line ends stay in the text for
// the tests that compare them.
std::string file_text(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// A line of the foot that may wrap onto the next: after a comma the line goes straight on,
// after a space the space was dropped at the line's end.
std::string foot_line(const std::string& text, const std::string& lead) {
    // Reading starts just behind the lead, so the first part is the remainder of the lead's own
    // line. A lead that does not occur gives an empty string.
    const std::size_t start = text.find(lead);
    if (start == std::string::npos) return "";
    std::string line;
    std::istringstream rest(text.substr(start + lead.size()));
    for (std::string part; std::getline(rest, part);) {
        // The line ends at a blank line or where another text of the foot begins; without these
        // stops the command would run on into the address printed after it.
        if (part.empty() || part.rfind("In de browser:", 0) == 0 || part.rfind("Druk dit", 0) == 0 ||
            part.rfind("Dit adres", 0) == 0)
            break;
        // "--keys 'enter," and "3*2'" join as "--keys 'enter,3*2'", while "--clock 1.00" and
        // "--keys '3'" get their space back. An address may also break after "&", where no space
        // belongs either.
        line += (line.empty() || line.back() == ',' || line.back() == '&') ? part : " " + part;
    }
    return line;
}

std::string command_on(const std::string& text) { return foot_line(text, "Thuis openen: "); }
std::string address_on(const std::string& text) { return foot_line(text, "In de browser: "); }

// "kolmera --clock 123.45 --keys 'enter,3*2'" as the snapshot tool's options.
std::string snapshot_options_of(const std::string& command) {
    // The whole command must have this form, so stray text picked up from the page gives an empty
    // string, which the caller asserts against. The keys are optional: without them the second
    // group is unmatched and no --keys is passed on.
    static const std::regex form(R"(^kolmera --clock ([0-9.]+)(?: --keys '([^']*)')?$)");
    std::smatch m;
    if (!std::regex_match(command, m, form)) return "";
    return "--clock " + m[1].str() + (m[2].matched ? " --keys '" + m[2].str() + "'" : "");
}

// A field stays empty when its line is not found on the screen.
struct Panel {
    std::string velocity, e;  // "( -0.5746, -2.5257),  1.6448" for particle 2; "0.0500"
};

// What the program's panel shows for the scenario of `options`: particle 2's fields and e,
// '?' where the picture covers a cell.
Panel panel_of(const std::string& options) {
    // The first pattern takes 28 characters because the field is "(", 8, ",", 8, "),", 8: 1 + 8 +
    // 1 + 8 + 2 + 8 = 28. The second takes the 6 of a value such as "0.0500".
    const std::string screen = snapshot(options + " --at restart --text").out;
    static const std::regex velocity(R"(\(vx2,vy2\),m2 : (.{28}))");
    static const std::regex restitution(R"(kolmerascoeff\. : (.{6}))");
    std::smatch v, e;
    Panel panel;
    if (std::regex_search(screen, v, velocity)) panel.velocity = v[1];
    if (std::regex_search(screen, e, restitution)) panel.e = e[1];
    return panel;
}

// Particle 2's velocity and mass on the answers page, as the panel writes them, in its
// layout: "(-0.5746, -2.5257), 1.6448" from the table's cells.
std::string particle_2_on(const std::string& answers) {
    // pdftotext sets the table's cells apart with blank lines, so the two cells after the row's
    // label are the velocity's x and y. The search takes the first such row on the page.
    static const std::regex row(R"(deeltje 2\n\n(\S+)\n\n(\S+)\n)");
    static const std::regex mass(R"(m2 = (\S+))");
    std::smatch r, m;
    if (!std::regex_search(answers, r, row) || !std::regex_search(answers, m, mass)) return "";
    char text[64];
    // Each number is padded on the left to 8 characters, "-0.5746" to " -0.5746", because the
    // result is compared with the panel position by position.
    std::snprintf(text, sizeof text, "(%8s,%8s),%8s", r[1].str().c_str(), r[2].str().c_str(), m[1].str().c_str());
    return text;
}

// Equal where the panel's text could be read.
bool agrees(const std::string& panel, const std::string& page) {
    // Lengths must match first: a panel line that was not found is empty and so does not agree
    // with a value from the page, and the loop can index both strings alike.
    if (panel.size() != page.size()) return false;
    for (std::size_t i = 0; i < panel.size(); ++i)
        if (panel[i] != '?' && panel[i] != page[i]) return false;
    return true;
}

// The paths of the three files, not their contents. Whoever calls make_class removes them with
// remove_files.
struct ClassFiles {
    std::string sheets, answers, data;
};

ClassFiles make_class(const std::string& options) {
    ClassFiles files{temporary_file("class", ".pdf"), temporary_file("answers", ".pdf"), temporary_file("data", ".csv")};
    const Result r = snapshot(options + " --sheet " + files.sheets + " --answer-sheet " + files.answers + " --data " +
                              files.data);
    // EXPECT rather than ASSERT, since a fatal assertion can stand only in a function that returns
    // void. The paths are returned after a failure too, so the caller can still clean up.
    EXPECT_EQ(r.status, 0) << r.err;
    return files;
}

void remove_files(const ClassFiles& files) {
    for (const std::string* f : {&files.sheets, &files.answers, &files.data}) std::remove(f->c_str());
}

// One row of the summary page: "3. Name", the command, then the answers line.
struct SummaryRow {
    // Kept as text, exactly as printed, so that the answers page and the CSV can be searched for
    // the same digits without rounding in between.
    std::string ux1, uy1, ux2, uy2, px, py, lost, e;
};

std::vector<SummaryRow> summary_rows(const std::string& text) {
    // The `\s+` between the values also matches line breaks, so a row is found whether or not
    // pdftotext splits it. Names and commands lie outside the pattern and are passed over.
    static const std::regex row(
        R"(u1 = \(([^,]+), ([^)]+)\)\s+u2 = \(([^,]+), ([^)]+)\)\s+p = \(([^,]+), ([^)]+)\)\s+)"
        R"(verloren deel van Ek = (\S+)\s+e = (\S+))");
    std::vector<SummaryRow> rows;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), row); it != std::sregex_iterator(); ++it) {
        const std::smatch& m = *it;
        rows.push_back({m[1], m[2], m[3], m[4], m[5], m[6], m[7], m[8]});
    }
    return rows;
}

// A velocity in the panel's template of four decimals, as the answers page's table and the
// summary write it.
std::string four_decimals(const std::string& plain) {
    // "-0.5" becomes "-0.5000". Text that is no number makes stod throw, which fails the test.
    char text[32];
    std::snprintf(text, sizeof text, "%.4f", std::stod(plain));
    return text;
}

// A CSV number, with its decimal comma, as a double.
double csv_number(std::string field) {
    std::replace(field.begin(), field.end(), ',', '.');
    return std::stod(field);
}

class ClassOfThirty : public testing::Test {
protected:
    // The set of thirty is made once and shared by the suite's tests, as each run of the tool
    // writes three files. The tests may read these files but must not change or remove them.
    static void SetUpTestSuite() { files_ = make_class("--clock 43200 --class 30"); }
    static void TearDownTestSuite() { remove_files(files_); }
    static ClassFiles files_;
};

ClassFiles ClassOfThirty::files_;

TEST_F(ClassOfThirty, GivesEachStudentOnePageOfAScenarioOfItsOwn) {
    ASSERT_EQ(pages_of(files_.sheets), 30);
    ASSERT_EQ(pages_of(files_.answers), 31) << "the summary, then an answers page per student";
    EXPECT_NE(run_command("pdfinfo " + files_.sheets).out.find("(A4)"), std::string::npos);

    std::set<std::string> commands, scenarios, restitutions;
    for (int page = 1; page <= 30; ++page) {
        SCOPED_TRACE("student " + std::to_string(page));
        const std::string students = page_text(files_.sheets, page), answers = page_text(files_.answers, page + 1);
        const std::string command = command_on(students);
        const std::string options = snapshot_options_of(command);
        ASSERT_FALSE(options.empty()) << command;
        commands.insert(command);

        // The command opens the scenario whose values the student's answers page gives.
        const Panel panel = panel_of(options);
        EXPECT_TRUE(agrees(panel.velocity, particle_2_on(answers))) << panel.velocity << " on the answers page as "
                                                                     << particle_2_on(answers);
        EXPECT_NE(answers.find("restitutiecoëfficiënt e = " + panel.e + " (op het scherm: kolmerascoeff.)"), std::string::npos)
            << panel.e;
        scenarios.insert(particle_2_on(answers) + " " + panel.e);
        restitutions.insert(panel.e);

        EXPECT_EQ(command_on(answers), command);
        EXPECT_EQ(address_on(answers), address_on(students));
        EXPECT_EQ(address_on(students).rfind("kolmera.html#clock=", 0), 0u) << address_on(students);
        EXPECT_NE(answers.find("Leerling " + std::to_string(page)), std::string::npos);
        EXPECT_NE(students.find("Leerling " + std::to_string(page)), std::string::npos);
        EXPECT_EQ(students.find("Antwoorden"), std::string::npos);
    }
    EXPECT_EQ(commands.size(), 30u);
    EXPECT_EQ(scenarios.size(), 30u);
    EXPECT_GE(restitutions.size(), 5u) << "elastic, sticking and between";
}

TEST_F(ClassOfThirty, SummaryAgreesWithEachAnswersPageAndTheData) {
    const std::vector<SummaryRow> rows = summary_rows(page_text(files_.answers, 1));
    ASSERT_EQ(rows.size(), 30u);
    const std::string csv = file_text(files_.data);
    ASSERT_EQ(csv.rfind("\xEF\xBB\xBF" "leerling;naam;opdracht;webadres;ux1;uy1;ux2;uy2;px;py;", 0), 0u) << csv;
    const std::vector<std::string> lines = lines_of(csv);
    ASSERT_EQ(lines.size(), 31u);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE("student " + std::to_string(i + 1));
        const SummaryRow& row = rows[i];
        const std::string answers = page_text(files_.answers, static_cast<int>(i) + 2);
        EXPECT_NE(answers.find("Totale impuls vóór: (px, py) = (" + row.px + ", " + row.py + ")"), std::string::npos)
            << row.px << ", " << row.py << " in\n" << answers;
        EXPECT_NE(answers.find("(vóór − na) / vóór = " + row.lost), std::string::npos) << row.lost;
        EXPECT_NE(answers.find("e = |u1 − u2| / |v1 − v2| = " + row.e), std::string::npos) << row.e;
        const std::size_t after = answers.find("Na de botsing");
        ASSERT_NE(after, std::string::npos);
        for (const std::string& velocity : {row.ux1, row.uy1, row.ux2, row.uy2})
            EXPECT_NE(answers.find("\n" + four_decimals(velocity) + "\n", after), std::string::npos)
                << velocity << " in\n" << answers;
        // The student's own page gives none of it away.
        const std::string students = page_text(files_.sheets, static_cast<int>(i) + 1);
        EXPECT_EQ(students.find("(" + row.px + ", " + row.py + ")"), std::string::npos);

        // The spreadsheet's row: the same numbers in full, with decimal commas; rounded, the
        // summary's (the velocities as the panel's template, the rest to four digits).
        const std::string& line = lines[i + 1];
        EXPECT_EQ(line.rfind(std::to_string(i + 1) + ";Leerling " + std::to_string(i + 1) + ";kolmera --clock ", 0), 0u)
            << line;
        std::vector<std::string> fields;
        std::istringstream in(line.substr(0, line.size() - 1));
        for (std::string f; std::getline(in, f, ';');) fields.push_back(f);
        ASSERT_EQ(fields.size(), 12u) << line;
        for (std::size_t f = 4; f < 12; ++f) EXPECT_EQ(fields[f].find('.'), std::string::npos) << "decimal commas";
        // The panel rounds the float's exact value.
        const std::string* const velocities[] = {&row.ux1, &row.uy1, &row.ux2, &row.uy2};
        for (std::size_t v = 0; v < 4; ++v) {
            char panel[32];
            std::snprintf(panel, sizeof panel, "%.4f", double{static_cast<float>(csv_number(fields[4 + v]))});
            EXPECT_EQ(*velocities[v], panel) << line;
        }
        const std::string* const rounded[] = {&row.px, &row.py, &row.lost, &row.e};
        for (std::size_t v = 0; v < 4; ++v) {
            // A share (the energy lost, e) under half the fourth decimal is rounding noise: 0.
            const double full = csv_number(fields[8 + v]);
            EXPECT_EQ(*rounded[v], v >= 2 && std::abs(full) < 0.00005 ? "0" : four_digits(full)) << line;
        }
    }
}

// A scenario's answers worked by hand from its full figures (px 0.054912508, py -4.1544013,
// the share of the energy lost 0.45658654, e 0.049999863): four significant digits, the
// totals after the same as before, the velocities as the panel's template.
TEST(SheetAnswers, AScenariosFiguresAreRoundedAsWorkedByHand) {
    const std::string answers = temporary_file("kolmera_answers_by_hand", ".pdf");
    ASSERT_EQ(snapshot("--clock 58532.02 --keys 'enter,1*2,down,right*2,2*19' --answer-sheet " + answers).status, 0);
    const std::string text = page_text(answers, 1);
    EXPECT_NE(text.find("Totale impuls vóór: (px, py) = (0.05491, -4.154)"), std::string::npos) << text;
    EXPECT_NE(text.find("na: (px, py) = (0.05491, -4.154)"), std::string::npos) << text;
    EXPECT_NE(text.find("(vóór − na) / vóór = 0.4566"), std::string::npos) << text;
    EXPECT_NE(text.find("e = |u1 − u2| / |v1 − v2| = 0.05000"), std::string::npos) << text;
    for (const char* velocity : {"\n-0.0282\n", "\n-1.5230\n"}) EXPECT_NE(text.find(velocity), std::string::npos) << velocity;
    std::remove(answers.c_str());
}

// The summary's head gives the command that makes the class again, with its clock.
TEST_F(ClassOfThirty, SummaryPrintsTheCommandThatMakesTheClassAgain) {
    const std::string summary = std::regex_replace(page_text(files_.answers, 1), std::regex("\n"), " ");
    EXPECT_NE(summary.find("Deze klas opnieuw maken: kolmera-snapshot --clock 43200 --class 30 --sheet " + files_.sheets +
                           " --answer-sheet " + files_.answers + " --data " + files_.data),
              std::string::npos)
        << summary;
}

TEST_F(ClassOfThirty, SameCommandGivesTheSameFiles) {
    // The very command again, into the same names (the summary prints the command).
    const std::string sheets = file_text(files_.sheets), answers = file_text(files_.answers), data = file_text(files_.data);
    const Result again = snapshot("--clock 43200 --class 30 --sheet " + files_.sheets + " --answer-sheet " + files_.answers +
                                  " --data " + files_.data);
    ASSERT_EQ(again.status, 0) << again.err;
    EXPECT_EQ(file_text(files_.sheets), sheets);
    EXPECT_EQ(file_text(files_.answers), answers);
    EXPECT_EQ(file_text(files_.data), data);

    // The data alone, without the pages: the same rows.
    const std::string alone = temporary_file("data_alone", ".csv");
    ASSERT_EQ(snapshot("--clock 43200 --class 30 --data " + alone).status, 0);
    EXPECT_EQ(file_text(alone), data);
    std::remove(alone.c_str());

    const ClassFiles other = make_class("--clock 43201 --class 30");
    EXPECT_NE(command_on(page_text(other.sheets, 1)), command_on(page_text(files_.sheets, 1)));
    remove_files(other);
}

TEST(ClassList, PutsEachNameOnItsPage) {
    // In the text below, the literal is split after the byte order mark because the next letter,
    // an A, is a hexadecimal digit and would be read as part of the escape.
    const std::string list = temporary_file("names", ".txt");
    // As a teacher's editor may save it: a byte order mark, Windows line ends, blank lines.
    std::ofstream(list, std::ios::binary) << "\xEF\xBB\xBF" "Anna de Vries\r\n\r\n  Jan Janssens  \r\nZoë Ça;va \"Zo\"\r\n\n";
    // --class takes a file of names as well as a number. Blank lines and lines of spaces do not
    // count, so the file gives three students.
    const ClassFiles files = make_class("--clock 1000 --class " + list);
    ASSERT_EQ(pages_of(files.sheets), 3);
    ASSERT_EQ(pages_of(files.answers), 4);
    const char* const names[] = {"Anna de Vries", "Jan Janssens", "Zoë Ça;va \"Zo\""};
    const std::string summary = page_text(files.answers, 1);
    for (int i = 0; i < 3; ++i) {
        EXPECT_NE(page_text(files.sheets, i + 1).find(names[i]), std::string::npos) << names[i];
        EXPECT_NE(page_text(files.answers, i + 2).find(names[i]), std::string::npos) << names[i];
        EXPECT_NE(summary.find(std::to_string(i + 1) + ". " + names[i]), std::string::npos) << summary;
    }
    const std::vector<std::string> lines = lines_of(file_text(files.data));
    ASSERT_EQ(lines.size(), 4u);
    // A field holding ";" or a quote is put in quotes and its own quotes are doubled, so `va "Zo"`
    // ends as `va ""Zo"""`. Unquoted, the ";" would split the name into two columns.
    EXPECT_EQ(lines[3].rfind("3;\"Zoë Ça;va \"\"Zo\"\"\";kolmera", 0), 0u) << lines[3];
    remove_files(files);
    std::remove(list.c_str());
}

// A name too long for its line at 8 pt is printed shortened, with an ellipsis, at 8 pt or
// more, and a line on stderr says how; a name that fits is printed whole, in silence.
TEST(ClassList, ANameTooLongForItsLineIsShortenedWithAnEllipsis) {
    const std::string list = temporary_file("names", ".txt");
    std::string long_name;
    for (int i = 0; long_name.size() < 200; ++i) long_name += "Wilhelmina" + std::to_string(i) + " ";
    long_name.pop_back();
    std::ofstream(list, std::ios::binary) << "Anna de Vries\n" << long_name << "\n";
    const ClassFiles files{temporary_file("class", ".pdf"), temporary_file("answers", ".pdf"), ""};
    const Result r = snapshot("--clock 1000 --class " + list + " --sheet " + files.sheets + " --answer-sheet " + files.answers);
    ASSERT_EQ(r.status, 0) << r.err;
    const std::vector<std::string> lines = lines_of(r.err);
    ASSERT_EQ(lines.size(), 1u) << r.err;
    std::smatch m;
    ASSERT_TRUE(std::regex_match(lines[0], m, std::regex("kolmera-snapshot: the class list " + list + ": \"" + long_name +
                                                         "\" is too long for its line at 8 pt: printed as \"(Wilhelmina0 .*)…\" on the summary")))
        << lines[0];
    EXPECT_EQ(long_name.rfind(m[1].str(), 0), 0u) << "a head of the name";
    // On each page its words stand at 8 pt or more, and the name ends in an ellipsis.
    static const std::regex word(R"re(<word xMin="[0-9.]+" yMin="([0-9.]+)" xMax="[0-9.]+" yMax="([0-9.]+)">([^<]*)</word>)re");
    for (const auto& [pdf, page] : {std::pair{files.sheets, 2}, std::pair{files.answers, 1}, std::pair{files.answers, 3}}) {
        SCOPED_TRACE(pdf + " page " + std::to_string(page));
        const std::string p = std::to_string(page);
        const std::string words = run_command("pdftotext -bbox -f " + p + " -l " + p + " " + pdf + " -").out;
        bool ellipsis = false;
        for (auto it = std::sregex_iterator(words.begin(), words.end(), word); it != std::sregex_iterator(); ++it) {
            const std::string text = (*it)[3];
            if (text.find("Wilhelmina") == std::string::npos && text.find("…") == std::string::npos) continue;
            EXPECT_GE((std::stod((*it)[2]) - std::stod((*it)[1])) / 1.07, 8.0 - 0.05) << text;
            ellipsis = ellipsis || text.find("…") != std::string::npos;
        }
        EXPECT_TRUE(ellipsis);
    }
    EXPECT_NE(page_text(files.sheets, 1).find("Anna de Vries"), std::string::npos);
    remove_files(files);
    std::remove(list.c_str());
}

// The fields of each row of a CSV file the tool wrote, its byte order mark and header left
// out; a quoted field is read back as a spreadsheet reads it.
std::vector<std::vector<std::string>> csv_rows(const std::string& path) {
    std::vector<std::vector<std::string>> rows;
    const std::vector<std::string> lines = lines_of(file_text(path));
    for (std::size_t i = 1; i < lines.size(); ++i) {
        std::vector<std::string> fields(1);
        bool quoted = false;
        const std::string& line = lines[i];
        for (std::size_t at = 0; at < line.size(); ++at) {
            const char c = line[at];
            if (c == '"' && quoted && at + 1 < line.size() && line[at + 1] == '"') fields.back() += line[++at];
            else if (c == '"') quoted = !quoted;
            else if (c == ';' && !quoted) fields.emplace_back();
            else if (c != '\r') fields.back() += c;
        }
        rows.push_back(fields);
    }
    return rows;
}

// Names a spreadsheet would take for formulas are written as text, with an apostrophe;
// any name else as it is, one with a zero-width joiner too.
TEST(ClassList, ANameThatLooksLikeAFormulaIsWrittenAsText) {
    const std::string list = temporary_file("names", ".txt"), csv = temporary_file("names", ".csv");
    const std::pair<const char*, const char*> names[] = {
        {"=1+1", "'=1+1"},         {"+31 6 1234", "'+31 6 1234"}, {"-Anna", "'-Anna"},
        {"@Jan", "'@Jan"},         {"=A1;B1", "'=A1;B1"},         {"Zo\u00eb = x+1", "Zo\u00eb = x+1"},
        {"An\u200Dna", "An\u200Dna"}, {"'Anna'", "'Anna'"},
    };
    std::string text;
    for (const auto& [name, written] : names) text += std::string(name) + "\n";
    std::ofstream(list, std::ios::binary) << text;
    const Result r = snapshot("--clock 1000 --class " + list + " --data " + csv);
    ASSERT_EQ(r.status, 0) << r.err;
    const auto rows = csv_rows(csv);
    ASSERT_EQ(rows.size(), std::size(names));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        ASSERT_GE(rows[i].size(), 2u);
        EXPECT_EQ(rows[i][1], names[i].second);
    }
    std::remove(list.c_str());
    std::remove(csv.c_str());
}

// The office suite's own reading, where it is installed: a name as it was written before
// (=1+1) is evaluated to 2, as the tool writes it now it stays text.
TEST(ClassList, ASpreadsheetKeepsAFormulaNameAsText) {
    if (run_command("command -v soffice").status != 0) GTEST_SKIP() << "no soffice (libreoffice-calc) installed";
    const std::string folder = temporary_file("office", "");
    const std::string list = folder + "/names.txt", now = folder + "/now.csv", before = folder + "/before.csv";
    run_command("mkdir -p " + folder + "/out");
    std::ofstream(list, std::ios::binary) << "=1+1\n";
    ASSERT_EQ(snapshot("--clock 1000 --class " + list + " --data " + now).status, 0);
    std::string as_before = file_text(now);
    const std::size_t apostrophe = as_before.find("'=1+1");
    ASSERT_NE(apostrophe, std::string::npos);
    std::ofstream(before, std::ios::binary) << as_before.erase(apostrophe, 1);
    // The Dutch CSV filter: ';' between fields, '"' round text, UTF-8, from line 1, Dutch.
    const std::string filter = "\"Text - txt - csv (StarCalc)\":59,34,76,1,,1043";
    const Result converted = run_command("cd " + folder + " && HOME=" + folder + " soffice --headless -env:UserInstallation=file://" +
                                         folder + "/profile --infilter=" + filter + " --convert-to csv:" + filter +
                                         " --outdir out now.csv before.csv");
    ASSERT_EQ(converted.status, 0) << converted.err;
    const auto name_in = [](const std::string& path) {
        const auto rows = csv_rows(path);
        return rows.empty() || rows[0].size() < 2 ? std::string("(no row)") : rows[0][1];
    };
    EXPECT_EQ(name_in(folder + "/out/before.csv"), "2") << "the old field is a formula";
    EXPECT_NE(name_in(folder + "/out/now.csv"), "2");
    EXPECT_NE(name_in(folder + "/out/now.csv").find("=1+1"), std::string::npos);
    run_command("rm -rf " + folder);
}

// Without --clock, the line on stderr gives the command that makes the same class again.
TEST(ClassList, WithoutAClockTheCommandThatMakesItAgainIsPrinted) {
    const std::string first = temporary_file("first", ".csv"), again = temporary_file("again", ".csv");
    const std::string answers = temporary_file("first", ".pdf");
    const Result r = snapshot("--class 3 --exposures 5 --data " + first + " --answer-sheet " + answers);
    ASSERT_EQ(r.status, 0) << r.err;
    const std::vector<std::string> lines = lines_of(r.err);
    ASSERT_EQ(lines.size(), 1u) << r.err;
    std::smatch m;
    ASSERT_TRUE(std::regex_match(lines[0], m,
                                 std::regex("kolmera-snapshot: the same class again: (kolmera-snapshot "
                                            "(--clock [0-9]+\\.[0-9][0-9]) --class 3 --exposures 5 --data (.*) "
                                            "--answer-sheet .*)")))
        << lines[0];
    EXPECT_EQ(m[3], first);
    // The summary page says the same.
    const std::string summary = std::regex_replace(page_text(answers, 1), std::regex("\\n"), " ");
    EXPECT_NE(summary.find("Deze klas opnieuw maken: " + m[1].str()), std::string::npos) << summary;
    std::remove(answers.c_str());
    const Result repeated = snapshot(m[2].str() + " --class 3 --exposures 5 --data " + again);
    ASSERT_EQ(repeated.status, 0) << repeated.err;
    EXPECT_EQ(repeated.err, "") << "with --clock, no line";
    EXPECT_EQ(file_text(again), file_text(first));
    std::remove(first.c_str());
    std::remove(again.c_str());
}

// A class list is read no further than its first megabyte: more is refused.
TEST(ClassList, AFileLargerThanAMegabyteIsRefused) {
    const std::string list = temporary_file("names", ".txt"), csv = temporary_file("names", ".csv");
    for (const std::size_t size : {std::size_t{1000000}, std::size_t{1000001}}) {
        SCOPED_TRACE(size);
        std::string names(size, ' ');
        names.replace(0, 5, "Anna\n");
        std::ofstream(list, std::ios::binary) << names;
        const Result r = snapshot("--clock 1000 --class " + list + " --data " + csv);
        if (size == 1000000) {
            EXPECT_EQ(r.status, 0) << r.err;
        } else {
            EXPECT_EQ(r.status, 2);
            EXPECT_EQ(r.err, "kolmera-snapshot: the class list " + list +
                                 " is larger than 1 MB: give one name a line, at most 200 names\n");
        }
        std::remove(csv.c_str());
    }
    std::remove(list.c_str());
}

// One command line the tool must refuse. OUT in the options stands for a temporary path without
// its ending.
struct Refusal {
    const char* name;
    const char* options;  // LIST stands for a file of names, as the case writes it
    // An empty string does not mean an empty file: the test then writes 201 names, one more than a
    // class may have.
    const char* names;    // the file's contents; nullptr: no file
    // Looked for in the first line of the error output, so it need not be the whole message.
    const char* says;
};

// googletest finds this by argument-dependent lookup and prints the case's name instead of the
// bytes of the struct.
void PrintTo(const Refusal& c, std::ostream* os) { *os << c.name; }

const Refusal refusals[] = {
    {"NoStudents", "--class 0 --sheet OUT.pdf", nullptr, "bad class size '0'"},
    {"TooManyStudents", "--class 201 --sheet OUT.pdf", nullptr, "bad class size '201'"},
    {"KeysOfItsOwn", "--class 30 --keys 3 --sheet OUT.pdf", nullptr, "leave out --keys"},
    {"AnswersOnTheStudentsPages", "--class 30 --answers --sheet OUT.pdf", nullptr, "leave out --answers"},
    {"AnSvgSheet", "--class 30 --sheet OUT.svg", nullptr, "give --sheet a .pdf"},
    {"NothingToWrite", "--class 30", nullptr, "needs --sheet, --answer-sheet or --data"},
    {"AScreenPicture", "--class 30 --sheet OUT.pdf --png OUT.png", nullptr, "leave out --at, --png"},
    {"AnSvgAnswerSheet", "--answer-sheet OUT.svg", nullptr, "bad answer sheet name"},
    {"MissingList", "--class LIST.missing --sheet OUT.pdf", nullptr, "cannot read the class list"},
    {"EmptyList", "--class LIST --sheet OUT.pdf", "\n  \r\n\n", "holds no names"},
    {"ListTooLong", "--class LIST --sheet OUT.pdf", "", "holds more than 200 names"},
    {"ListNotUtf8", "--class LIST --sheet OUT.pdf", "Anna\nJ\xe9r\xf4me\n", "line 2: not a name in UTF-8 text"},
    {"ListWithoutEnd", "--class /dev/zero --sheet OUT.pdf", nullptr, "is larger than 1 MB"},
};

class ClassRefusal : public testing::TestWithParam<Refusal> {};

TEST_P(ClassRefusal, ExitsWithStatus2AndWritesNothing) {
    const Refusal& c = GetParam();
    // `out` has no ending because the options add their own, "OUT.pdf" or "OUT.png"; the check for
    // leftover files tries the same endings.
    const std::string out = temporary_file("refused", ""), list = temporary_file("list", ".txt");
    std::string options = std::regex_replace(std::regex_replace(c.options, std::regex("OUT"), out), std::regex("LIST"), list);
    if (c.names) {
        std::string names = c.names;
        if (names.empty())
            for (int i = 1; i <= 201; ++i) names += "Leerling nummer " + std::to_string(i) + "\n";
        std::ofstream(list, std::ios::binary) << names;
    }
    // The clock is one that other tests use successfully, which leaves the case's own options as
    // the reason for the refusal.
    const Result r = snapshot("--clock 1000 " + options);
    EXPECT_EQ(r.status, 2);
    const std::vector<std::string> lines = lines_of(r.err);
    // Must hold before the first line is read; a refusal without any message fails here.
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines[0].find(c.says), std::string::npos) << r.err;
    for (const char* ending : {".pdf", ".svg", ".png"})
        EXPECT_FALSE(std::ifstream(out + ending).good()) << out + ending;
    std::remove(list.c_str());
}

INSTANTIATE_TEST_SUITE_P(Options, ClassRefusal, testing::ValuesIn(refusals),
                         [](const testing::TestParamInfo<Refusal>& info) { return info.param.name; });

// The QR code of a page, read by a real decoder from poppler's picture of it.
std::string decoded_code(const std::string& pdf, int page) {
    // With -singlefile pdftoppm adds just ".png" to the stem, without a page number, so the name
    // of the picture is known beforehand.
    const std::string stem = temporary_file("page", "");
    const std::string p = std::to_string(page);
    run_command("pdftoppm -r 150 -gray -singlefile -f " + p + " -l " + p + " -png " + pdf + " " + stem);
    const Result r = run_command("zbarimg --quiet --raw " + stem + ".png");
    std::remove((stem + ".png").c_str());
    const std::vector<std::string> lines = lines_of(r.out);
    // A page with one code gives its text and a page without one gives nothing. With several lines
    // the raw output is returned, which then differs from the expected address and shows in the
    // failure.
    return lines.size() == 1 ? lines[0] : r.out;
}

TEST(AddressCode, EachPageCarriesItsOwnScenariosAddress) {
    const std::string page = "https://school.example/natuurkunde/kolmera.html";
    const ClassFiles files = make_class("--clock 30000 --class 3 --web-address " + page);
    std::set<std::string> addresses;
    for (int student = 1; student <= 3; ++student) {
        const std::string address = address_on(page_text(files.sheets, student));
        EXPECT_EQ(address.rfind(page + "#clock=", 0), 0u) << address;
        // The code is compared with the address printed in words on the same page, so scanning and
        // typing lead to the same scenario.
        EXPECT_EQ(decoded_code(files.sheets, student), address);
        EXPECT_EQ(decoded_code(files.answers, student + 1), address) << "the answers page's code";
        addresses.insert(address);
    }
    // Three different addresses, so a code repeated on every page would be noticed.
    EXPECT_EQ(addresses.size(), 3u);
    EXPECT_EQ(decoded_code(files.answers, 1), "") << "the summary names no single scenario";
    remove_files(files);
}

TEST(AddressCode, OneScenarioHasOneOnlyWithTheSchoolsPage) {
    const std::string with = temporary_file("with", ".pdf"), without = temporary_file("without", ".pdf");
    const std::string too_long = temporary_file("long", ".pdf");
    const std::string page = "https://school.example/kolmera.html";
    ASSERT_EQ(snapshot("--clock 1000 --keys enter,3*4,2*3 --web-address " + page + " --sheet " + with).status, 0);
    // The address writes the clock with two decimals and the keys without the quotes that the
    // shell command needs.
    EXPECT_EQ(decoded_code(with, 1), page + "#clock=1000.00&keys=enter,3*4,2*3");
    ASSERT_EQ(snapshot("--clock 1000 --keys enter,3*4 --sheet " + without).status, 0);
    EXPECT_EQ(decoded_code(without, 1), "");

    // An address of more than 150 characters needs modules too small to read at 2.5 cm.
    const std::string long_page = "https://school.example/" + std::string(150, 'k') + ".html";
    // The page's address alone is 23 + 150 + 5 = 178 characters, over the limit before the
    // scenario is added. The sheet is still made, with status 0, and says why it has no code.
    ASSERT_EQ(snapshot("--clock 1000 --web-address " + long_page + " --sheet " + too_long).status, 0);
    EXPECT_EQ(decoded_code(too_long, 1), "");
    EXPECT_NE(page_text(too_long, 1).find("te lang voor een QR-code"), std::string::npos);
    for (const std::string* f : {&with, &without, &too_long}) std::remove(f->c_str());
}

TEST(ScenarioData, GivesARowPerExposureAsADutchSpreadsheetReadsIt) {
    const std::string csv = temporary_file("exposures", ".csv"), answers = temporary_file("answers", ".pdf");
    const std::string options = "--clock 1000 --keys enter,3*4,up*3";
    ASSERT_EQ(snapshot(options + " --exposures 5 --data " + csv + " --answer-sheet " + answers).status, 0);
    const std::vector<std::string> lines = lines_of(file_text(csv));
    // Five exposures lead up to the collision and five away from it, with the collision shared: 5
    // + 5 - 1 = 9 rows, plus the header.
    ASSERT_EQ(lines.size(), 10u) << "the header and 2 * 5 - 1 exposures";
    EXPECT_EQ(lines[0], "\xEF\xBB\xBF" "opname;fase;tijd (fasen);x1 (eenheden);y1 (eenheden);x2 (eenheden);y2 (eenheden)\r");

    const std::string state = snapshot(options + " --state").out;
    // Reads the state as float, like the CSV fields below, so that both sides of a comparison are
    // rounded the same way.
    const auto value = [&](const char* name) { return std::stof(state_value(state, name)); };
    // Takes its argument by value, so turning the decimal comma into a point leaves the stored
    // field as it was for the text comparisons.
    const auto read = [](std::string field) {
        std::replace(field.begin(), field.end(), ',', '.');
        return std::stof(field);
    };
    std::vector<std::vector<std::string>> rows;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        std::vector<std::string> fields;
        // Drops the "\r" at the end of the line, which would otherwise stick to the last field.
        std::istringstream in(lines[i].substr(0, lines[i].size() - 1));
        for (std::string f; std::getline(in, f, ';');) fields.push_back(f);
        ASSERT_EQ(fields.size(), 7u) << lines[i];
        EXPECT_EQ(fields[0], std::to_string(i));
        // Rows 1 to 4 are the approach, row 5 the collision and rows 6 to 9 the moving apart.
        EXPECT_EQ(fields[1], i < 5 ? "nadering" : i == 5 ? "botsing" : "uit elkaar");
        EXPECT_EQ(fields[2].find('.'), std::string::npos) << "decimal commas";
        rows.push_back(fields);
    }
    // The first exposure stands at minus the velocities, the collision at the origin, the
    // last at the velocities after it; a quarter phase between two exposures.
    EXPECT_EQ(rows[0][2], "0");
    // Four steps cover one phase, so a step is 1 / 4 = 0.25: row 5 falls at time 1 and row 9 at
    // time 2.
    EXPECT_EQ(rows[1][2], "0,25");
    EXPECT_EQ(rows[8][2], "2");
    // The floats are compared exactly, so the CSV must give enough digits to read back the same
    // value.
    EXPECT_EQ(read(rows[0][3]), -value("vx1"));
    EXPECT_EQ(read(rows[0][5]), -value("vx2"));
    EXPECT_EQ(read(rows[0][6]), -value("vy2"));
    // Compared as text, so a collision printed as "-0" or "0,0" would fail.
    for (int field = 3; field <= 6; ++field) EXPECT_EQ(rows[4][static_cast<std::size_t>(field)], "0");
    EXPECT_EQ(read(rows[8][3]), value("ux1"));
    EXPECT_EQ(read(rows[8][6]), value("uy2"));

    // The teacher's file of one scenario: its answers page, with the command.
    ASSERT_EQ(pages_of(answers), 1);
    // The clock given as 1000 is printed with two decimals, and the keys are quoted so that a
    // shell does not expand the "*".
    EXPECT_EQ(command_on(page_text(answers, 1)), "kolmera --clock 1000.00 --keys 'enter,3*4,up*3'");
    std::remove(csv.c_str());
    std::remove(answers.c_str());
}

}  // namespace
}  // namespace kolmera
