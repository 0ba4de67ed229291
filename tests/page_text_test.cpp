// The lesson's page text: the tables measure every text as cairo sets it in DejaVu Sans found
// by fontconfig, names print in the page's characters (base letters where Unicode's
// decomposition gives one, refused where it gives none), and a sheet drawn in other fonts
// than those measured fails in one line.
#include <gtest/gtest.h>

#include <cairo-pdf.h>
#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "lesson/name_characters.h"
#include "lesson/page_text.h"
#include "snapshot_command.h"

namespace kolmera {
namespace {

using namespace test;

const char* const texts[] = {
    "Werkblad: botsing van twee deeltjes",
    "Naam: ",
    "12",
    "Kinetische energie Ek = ½·m·v², opgeteld:",
    "Doe dat voor x en y apart: vx = Δx / Δt en vy = Δy / Δt (met hun teken).",
    "Impulsparallellogrammen op schaal: −p (vóór), p (na)",
    "Thuis openen: kolmera --clock 43200.00 --keys 'enter,right*5,3'",
    "Zoë Peeters, Daniël Şahin, Çağla Öztürk-Ñúñez, Łukasz Żółw, Rob 't Hart",
    "“Zo” – ‘zo’ — …",
};

TEST(PageText, MeasuresAsCairoSetsTheFontFontconfigFinds) {
    cairo_surface_t* surface = cairo_pdf_surface_create_for_stream(nullptr, nullptr, 595.0, 842.0);
    cairo_t* cr = cairo_create(surface);
    for (Weight weight : {Weight::normal, Weight::bold}) {
        cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                               weight == Weight::bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
        for (double size : {2.4, 2.8, 2.85, 3.0, 3.4, 4.0, 5.5, 1.7391, 8.0 / points_per_mm}) {
            cairo_set_font_size(cr, size * points_per_mm);
            cairo_font_extents_t font;
            cairo_font_extents(cr, &font);
            const FontReach reach = font_reach(size, weight);
            EXPECT_EQ(reach.ascent, font.ascent / points_per_mm) << size;
            EXPECT_EQ(reach.descent, font.descent / points_per_mm) << size;
            for (const char* text : texts) {
                cairo_text_extents_t extents;
                cairo_text_extents(cr, text, &extents);
                EXPECT_EQ(text_width(size, text, weight), extents.x_advance / points_per_mm) << text << " at " << size;
            }
        }
    }
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    cairo_debug_reset_static_data();
    FcFini();  // fontconfig's caches too, for the leak check
}

TEST(PageText, PrintsANameInThePagesCharacters) {
    const struct {
        const char* name;
        const char* printed;
        bool changed;
    } cases[] = {
        {"Zoë Peeters", "Zoë Peeters", false},
        {"Şeyma Çelik", "Şeyma Çelik", false},
        {"Rob 't Hart", "Rob 't Hart", false},
        {"Nguyễn Văn An", "Nguyen Văn An", true},  // ễ (U+1EC5) is e with a circumflex and a tilde
        {"Zoe\xCC\x88", "Zoë", false},                 // e and a combining diaeresis
        {"Ǖlle", "Ulle", true},                        // U+01D5, U with diaeresis and macron
        {"Mi\xCC\xA3nh", "Minh", true},                // a dot below has no Latin-1 i with it
        {"Anna\xE2\x80\x8D Bos", "Anna Bos", false},   // a zero-width joiner prints as nothing
    };
    for (const auto& c : cases) {
        const PrintedName printed = printed_name(c.name);
        EXPECT_FALSE(printed.refused) << c.name;
        EXPECT_EQ(printed.text, c.printed) << c.name;
        EXPECT_EQ(printed.changed, c.changed) << c.name;
    }
    for (const auto& [name, refused] : {std::pair{"Иван", U'И'}, std::pair{"Anna 😀", U'😀'}, std::pair{"李", U'李'}})
        EXPECT_EQ(printed_name(name).refused, refused) << name;
    EXPECT_EQ(named_character(U'😀'), "U+1F600 \"😀\"");
}

TEST(PageText, AClassListPrintsBaseLettersAndKeepsTheNamesInTheData) {
    const std::string list = temporary_file("names", ".txt"), pdf = temporary_file("class", ".pdf"),
                      csv = temporary_file("class", ".csv");
    std::ofstream(list) << "Nguyễn Văn An\nZoë Peeters\n";
    const Result r = snapshot("--clock 1000 --class " + list + " --sheet " + pdf + " --data " + csv);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(lines_of(r.err).size(), 1u) << r.err;
    EXPECT_NE(r.err.find("\"Nguyễn Văn An\" is printed as \"Nguyen Văn An\""), std::string::npos) << r.err;
    const std::string text = run_command("pdftotext " + pdf + " -").out;
    EXPECT_NE(text.find("Naam: Nguyen Văn An"), std::string::npos) << text;
    std::ifstream in(csv);
    const std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(data.find(";Nguyễn Văn An;"), std::string::npos) << data;
    for (const std::string* f : {&list, &pdf, &csv}) std::remove(f->c_str());
}

TEST(PageText, AClassListWithANameNoSheetCanPrintIsRefused) {
    const std::string list = temporary_file("names", ".txt"), pdf = temporary_file("class", ".pdf");
    std::ofstream(list) << "Anna\nИван Петров\n";
    const Result r = snapshot("--clock 1000 --class " + list + " --sheet " + pdf);
    EXPECT_EQ(r.status, 2);
    ASSERT_EQ(lines_of(r.err).size(), 1u) << r.err;
    EXPECT_NE(r.err.find("line 2: U+0418 \"И\" cannot be printed on a sheet (Иван Петров)"), std::string::npos) << r.err;
    EXPECT_FALSE(std::ifstream(pdf).good());
    std::remove(list.c_str());
}

// With one descriptor to spare (none inherited above the standard three), the output takes
// it and the font cannot be read: the sheet is not written.
TEST(PageText, ASheetWhoseFontCannotBeReadFailsInOneLine) {
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
    GTEST_SKIP() << "the sanitizers' runtime needs descriptors of its own";
#endif
#endif
    const std::string pdf = temporary_file("sheet", ".pdf");
    const Result r = run_command("sh -c 'exec 3>&- 4>&- 5>&- 6>&- 7>&- 8>&- 9>&-; ulimit -n 4; exec " KOLMERA_SNAPSHOT
                                 " --clock 1000 --sheet " + pdf + "'");
    if (r.status == 0) {
        EXPECT_NE(run_command("pdftotext " + pdf + " -").out.find("Werkblad: botsing van twee deeltjes"), std::string::npos);
    } else {
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(lines_of(r.err).size(), 1u) << r.err;
        EXPECT_FALSE(std::ifstream(pdf).good());
    }
    std::remove(pdf.c_str());
}

// Another file in the font's place, seen by the tool alone (a mount namespace of its own).
TEST(PageText, ASheetInAnotherFontFailsInOneLine) {
    const std::string pdf = temporary_file("sheet", ".pdf");
    const std::string font = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                      other = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    if (run_command("unshare -rm mount --bind " + other + " " + font).status != 0)
        GTEST_SKIP() << "no mount namespace here";
    const Result r = run_command("unshare -rm sh -c 'mount --bind " + other + " " + font + " && exec " KOLMERA_SNAPSHOT
                                 " --clock 1000 --sheet " + pdf + "'");
    EXPECT_EQ(r.status, 1);
    ASSERT_EQ(lines_of(r.err).size(), 1u) << r.err;
    EXPECT_NE(r.err.find("the font " + font + " is not the one the sheets are laid out for"), std::string::npos) << r.err;
    EXPECT_FALSE(std::ifstream(pdf).good());
}

}  // namespace
}  // namespace kolmera
