/*
 * Writes the framebuffer through libpng as a palette PNG, one byte of fb.pixels for each picture
 * pixel. When libpng fails it calls keep_message, which stores the text in the caller's error
 * string and jumps back to the setjmp in write_png, where the structs are freed and false is
 * returned.
 */
#include "platform/headless/png_file.h"

#include <png.h>

#include "platform/screen/palette.h"

namespace kolmera {

namespace {

// libpng would print its message; it is kept for the caller instead.
[[noreturn]] void keep_message(png_structp png, png_const_charp message) {
    *static_cast<std::string*>(png_get_error_ptr(png)) = message;
    // libpng requires that its error function does not return, so control must leave by this jump.
    png_longjmp(png, 1);
}

void ignore_warning(png_structp, png_const_charp) {}

}  // namespace

bool write_png(const Framebuffer& fb, std::FILE* file, std::string& error) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &error, keep_message, ignore_warning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!png || !info) {
        png_destroy_write_struct(&png, &info);
        error = "the PNG could not be made";
        return false;
    }
    // Must come before the first call that can fail while writing. After a jump, error is already
    // filled.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, Framebuffer::width, Framebuffer::height, 8, PNG_COLOR_TYPE_PALETTE,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_color colours[16];
    for (int i = 0; i < 16; ++i) {
        // The palette holds red, green and blue from the high byte down, and each cast keeps the
        // low eight bits: 0xAA5500 gives 170, 85 and 0.
        colours[i].red = static_cast<png_byte>(palette[i] >> 16);
        colours[i].green = static_cast<png_byte>(palette[i] >> 8);
        colours[i].blue = static_cast<png_byte>(palette[i]);
    }
    png_set_PLTE(png, info, colours, 16);
    png_write_info(png, info);
    for (int y = 0; y < Framebuffer::height; ++y)
        png_write_row(png, const_cast<png_bytep>(&fb.pixels[y * Framebuffer::width]));
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace kolmera
