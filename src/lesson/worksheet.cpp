#include "lesson/worksheet.h"

#include <cctype>

namespace kolmera {

WorksheetFormat worksheet_format(const std::string& file_name) {
    std::string end = file_name.size() >= 4 ? file_name.substr(file_name.size() - 4) : "";
    for (char& c : end) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return end == ".svg" ? WorksheetFormat::svg : WorksheetFormat::pdf;
}

}  // namespace kolmera
