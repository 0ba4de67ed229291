# Writes the machine-readable Debian copyright file from LICENSE, so the notice the licence
# asks to go with every copy is the licence's own text, word for word.
# usage: cmake -DLICENSE=LICENSE -DOUT=copyright -P debian_copyright.cmake
file(READ ${LICENSE} text)
if(NOT text MATCHES "^MIT License\n\nCopyright \\(c\\) ([^\n]+)\n\n(.+)$")
  message(FATAL_ERROR "${LICENSE}: not the MIT licence under one copyright line")
endif()
set(holder "${CMAKE_MATCH_1}")
string(STRIP "${CMAKE_MATCH_2}" licence)
# A field's further lines start with a space; an empty line there is " .".
string(REPLACE "\n\n" "\n.\n" licence "${licence}")
string(REPLACE "\n" "\n " licence "${licence}")
file(WRITE ${OUT} "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: kolmera

Files: *
Copyright: ${holder}
License: MIT

License: MIT
 ${licence}
")
