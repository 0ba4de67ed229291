#include "lesson/scenario_data_csv.h"

#include <string>
#include <string_view>

#include "lesson/plain_number.h"
#include "lesson/worksheet_summary.h"
#include "model/scenario.h"

namespace kolmera {

namespace {

std::string number(float value) { return plain_number(value, ','); }

// A text field as a spreadsheet reads it back: quoted where it holds a separator, and with
// an apostrophe before a text that would be taken for a formula (one that begins with =, +,
// - or @, as a student's name may), so that it stays text.
std::string field(const std::string& text) {
    const bool formula = !text.empty() && std::string_view("=+-@").find(text[0]) != std::string_view::npos;
    const std::string shown = formula ? "'" + text : text;
    if (shown.find_first_of(";\"\r\n") == std::string::npos) return shown;
    std::string quoted = "\"";
    for (char c : shown) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

void write_row(std::FILE* file, const std::vector<std::string>& fields) {
    std::string line;
    // An empty line so far means no separator, so a row's first field must not be empty; the
    // callers start with a heading or a number.
    for (const std::string& f : fields) line += (line.empty() ? "" : ";") + f;
    line += "\r\n";
    std::fputs(line.c_str(), file);
}

void write_byte_order_mark(std::FILE* file) { std::fputs("\xEF\xBB\xBF", file); }

}  // namespace

void write_exposure_data(const Worksheet& sheet, std::FILE* file) {
    const Scenario& s = sheet.scenario;
    const int n = sheet.exposures;
    write_byte_order_mark(file);
    write_row(file, {"opname", "fase", "tijd (fasen)", "x1 (eenheden)", "y1 (eenheden)", "x2 (eenheden)",
                     "y2 (eenheden)"});
    // The phases share the collision exposure, so n = 5 gives 9 rows with the collision in row 5.
    for (int number_in_time = 1; number_in_time <= 2 * n - 1; ++number_in_time) {
        const bool approach = number_in_time <= n;
        // The exposures' moments as the strobe picture takes them: t = i / (N - 1) in each phase.
        const int i = approach ? number_in_time - 1 : number_in_time - n;
        // Needs n of at least 2 to avoid dividing by zero. With n = 5, row 6 has i = 1 and t =
        // 0.25, written as time 1,25.
        const float t = static_cast<float>(i) / static_cast<float>(n - 1);
        const Centres c = approach ? approach_centres(s, t) : departure_centres(s, t);
        const char* phase = number_in_time < n ? "nadering" : number_in_time == n ? "botsing" : "uit elkaar";
        const float time = approach ? t : 1.0f + t;
        write_row(file, {std::to_string(number_in_time), phase, number(time), number(c.x1), number(c.y1),
                         number(c.x2), number(c.y2)});
    }
}

void write_class_data(const std::vector<Worksheet>& sheets, std::FILE* file) {
    write_byte_order_mark(file);
    write_row(file, {"leerling", "naam", "opdracht", "webadres", "ux1", "uy1", "ux2", "uy2", "px", "py",
                     "verloren deel van de kinetische energie", "e"});
    int student = 0;
    for (const Worksheet& sheet : sheets) {
        const SummaryRow r = summary_row(sheet);
        write_row(file, {std::to_string(++student), field(r.written_name), field(r.command), field(r.web_address),
                         number(r.ux1), number(r.uy1), number(r.ux2), number(r.uy2), number(r.px), number(r.py),
                         number(r.energy_lost), r.e ? number(*r.e) : ""});
    }
}

}  // namespace kolmera
