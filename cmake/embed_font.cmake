# Turns a PSF console font into a C++ table of its bytes.
# Usage: cmake -DFONT=Lat15-VGA16.psf.gz -DOUT=font_data.cpp -P embed_font.cmake
execute_process(COMMAND gzip -dc ${FONT} OUTPUT_FILE ${OUT}.psf RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "cannot unpack ${FONT}")
endif()
file(READ ${OUT}.psf bytes HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${bytes}")
string(REGEX REPLACE "(0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,)" "\\1\n" bytes "${bytes}")
file(WRITE ${OUT}.tmp "// Made at build time from ${FONT}; do not edit.\n#include <cstddef>\n\nnamespace kolmera {\nextern const unsigned char font_file[] = {\n${bytes}};\nextern const std::size_t font_file_size = sizeof font_file;\n}  // namespace kolmera\n")
file(REMOVE ${OUT}.psf)
file(RENAME ${OUT}.tmp ${OUT})
