// The lesson's layout is the page the tool prints: built without cairo (this test links the
// layout alone), every text of a laid-out page starts where pdftotext finds its first word
// in the snapshot tool's PDF of the same sheet, on its baseline: within 0.1 pt, for cairo
// writes a word that follows another on its line as an offset in thousandths of an em.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <regex>
#include <string>
#include <variant>
#include <vector>

#include "control/run_to_stop.h"
#include "lesson/page_text.h"
#include "lesson/worksheet_pages.h"
#include "lesson/worksheet_student.h"
#include "platform/options/scenario_options.h"
#include "snapshot_command.h"

namespace kolmera {
namespace {

using namespace test;

struct Word {
    double x_min, y_min, y_max;
    std::string text;
};

std::string unescaped(std::string text) {
    for (const auto& [entity, c] : {std::pair{"&lt;", "<"}, std::pair{"&gt;", ">"}, std::pair{"&quot;", "\""},
                                    std::pair{"&apos;", "'"}, std::pair{"&amp;", "&"}})
        for (std::size_t at; (at = text.find(entity)) != std::string::npos;) text.replace(at, std::strlen(entity), c);
    return text;
}

// The words of page `page` (from 1) of the PDF, as pdftotext -bbox places them, in points.
std::vector<Word> words_of(const std::string& pdf, int page) {
    const std::string n = std::to_string(page);
    const std::string xml = run_command("pdftotext -bbox -f " + n + " -l " + n + " " + pdf + " -").out;
    static const std::regex word(R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="[0-9.]+" yMax="([0-9.]+)">([^<]*)</word>)re");
    std::vector<Word> words;
    for (auto m = std::sregex_iterator(xml.begin(), xml.end(), word); m != std::sregex_iterator(); ++m)
        words.push_back({std::stod((*m)[1]), std::stod((*m)[2]), std::stod((*m)[3]), unescaped((*m)[4])});
    return words;
}

void expect_texts_where_printed(const Page& page, const std::vector<Word>& words) {
    int texts = 0;
    for (const PageItem& item : page.items) {
        const auto* text = std::get_if<PageText>(&item);
        if (!text || text->text.find_first_not_of(' ') == std::string::npos) continue;
        ++texts;
        const std::size_t first = text->text.find_first_not_of(' ');
        const std::string head = text->text.substr(first, text->text.find(' ', first) - first);
        const double x = pt(text->x + text_width(text->size, text->text.substr(0, first), text->weight));
        bool found = false;
        for (const Word& w : words)
            found = found || (w.text == head && std::abs(w.x_min - x) < 0.1 && w.y_min < pt(text->y) && pt(text->y) < w.y_max);
        EXPECT_TRUE(found) << "\"" << text->text << "\" at " << text->x << ", " << text->y << " mm";
    }
    EXPECT_GT(texts, 40);
}

TEST(LessonLayout, EveryTextStandsWhereTheToolPrintsIt) {
    const std::string web = "https://school.example/natuurkunde/kolmera.html";
    for (const char* list : {"enter", "enter,right*20,3*8", "enter,3*48,left*18", "enter,2*20,+"}) {
        const std::string pdf = temporary_file("sheet", ".pdf");
        ASSERT_EQ(snapshot(std::string("--clock 1000 --at restart --keys ") + list + " --answers --sheet " + pdf +
                           " --web-address " + web).status, 0);
        std::vector<Key> keys;
        ASSERT_FALSE(read_key_list(list, BuildKind::first, keys));
        const auto run = run_to_stop({1000.0f, BuildKind::first, keys, HeadlessStop::restart});
        Worksheet sheet = student_sheet({7, BuildKind::first, web}, run->machine().scenario, 1000.0f,
                                        run->program().way_back());
        Page students, answers;
        draw_students_page(students, sheet);
        draw_answers_page(answers, sheet);
        expect_texts_where_printed(students, words_of(pdf, 1));
        expect_texts_where_printed(answers, words_of(pdf, 2));
        std::remove(pdf.c_str());
    }
}

}  // namespace
}  // namespace kolmera
