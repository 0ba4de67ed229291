# KOLMERA_SANITIZE=ON builds everything with AddressSanitizer and UndefinedBehaviorSanitizer,
# stopping at the first error, with assertions on (a pixel outside the screen, an index
# outside a container). With clang it also adds the coverage that libFuzzer steers by.
option(KOLMERA_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

if(KOLMERA_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all
                      -fno-omit-frame-pointer -UNDEBUG -D_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=address,undefined)
  if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    # Edge counters only: comparison tracing in every pixel loop made the fuzzer ten times
    # slower, and its inputs name keys directly. clang 14 cannot emit the function-type
    # check together with coverage in coroutines.
    add_compile_options(-fsanitize-coverage=inline-8bit-counters,pc-table -fno-sanitize=function)
  endif()
endif()
