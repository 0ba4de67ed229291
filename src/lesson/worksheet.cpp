/*
 * Picks the worksheet's format from the file name's ending, with PDF as the fallback.
 */
#include "lesson/worksheet.h"

#include "platform/options/file_name_ending.h"

namespace kolmera {

WorksheetFormat worksheet_format(const std::string& file_name) {
    return ends_with_ignoring_case(file_name, ".svg") ? WorksheetFormat::svg : WorksheetFormat::pdf;
}

}  // namespace kolmera
