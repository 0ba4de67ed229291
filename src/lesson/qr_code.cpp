#include "lesson/qr_code.h"

#include <qrencode.h>

namespace kolmera {

QrCode qr_code_for_print(const std::string& text) {
    QRcode* made = QRcode_encodeString(text.c_str(), 0, QR_ECLEVEL_M, QR_MODE_8, 1);
    QrCode code;
    if (!made) return code;  // longer than the largest version holds
    if (code_side_mm / made->width >= smallest_module_mm) {
        code.width = made->width;
        const std::size_t modules = static_cast<std::size_t>(made->width) * static_cast<std::size_t>(made->width);
        code.dark.resize(modules);
        for (std::size_t i = 0; i < modules; ++i) code.dark[i] = made->data[i] & 1;
    }
    QRcode_free(made);
    return code;
}

}  // namespace kolmera
