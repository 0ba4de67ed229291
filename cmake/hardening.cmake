# The programs as Debian hardens its own: position-independent executables, checked buffer
# functions (fortify needs the optimiser, so not in a Debug build), a guarded stack, and
# relocations resolved at start and then made read-only. The sanitizer build checks more and
# differently; the browser build has no such linker.
if(NOT KOLMERA_SANITIZE AND NOT EMSCRIPTEN)
  # -fPIE, not the -fPIC that CMAKE_POSITION_INDEPENDENT_CODE gives static libraries: code
  # that may be interposed is not inlined, which costs a replay frame about 500 instructions.
  add_compile_options(-fPIE -fstack-protector-strong $<$<NOT:$<CONFIG:Debug>>:-D_FORTIFY_SOURCE=2>)
  add_link_options(-pie -Wl,-z,relro -Wl,-z,now)
endif()
