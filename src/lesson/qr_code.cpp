/*
 * Encodes text with libqrencode and copies the symbol into rows of booleans, leaving them empty on
 * failure.
 */
#include "lesson/qr_code.h"

#include <qrencode.h>

namespace kolmera {

std::vector<std::vector<bool>> qr_code_for_print(const std::string& text) {
    QRcode* made = QRcode_encodeString(text.c_str(), 0, QR_ECLEVEL_M, QR_MODE_8, 1);
    std::vector<std::vector<bool>> rows;
    if (!made) return rows;  // longer than the largest version holds
    // 49 modules come to 0.51 mm each and pass; 53 come to 0.47 mm and give no code.
    if (code_side_mm / made->width >= smallest_module_mm) {
        const std::size_t width = static_cast<std::size_t>(made->width);
        rows.assign(width, std::vector<bool>(width));
        for (std::size_t i = 0; i < width * width; ++i) rows[i / width][i % width] = made->data[i] & 1;
    }
    QRcode_free(made);
    return rows;
}

}  // namespace kolmera
