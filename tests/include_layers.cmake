# The layers point one way, as the #include lines show: model, then display, then control,
# over the platform's shared files, which include none of them; the lesson over all of
# these; each build over the lot. No part below a build includes a build's folder, and none
# of the core includes the lesson. Run as `cmake -DSOURCE=<src folder> -P include_layers.cmake`:
# each include that points the wrong way is named, and the script fails.
set(wrong "")

# Every include of `files` that matches `forbidden` is wrong.
function(check_layer files forbidden)
  if(NOT files)
    message(FATAL_ERROR "a layer without sources under ${SOURCE}")
  endif()
  foreach(file ${files})
    file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
    foreach(line ${lines})
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[\"<]([^\">]*)[\">].*" "\\1" included "${line}")
      if(included MATCHES "${forbidden}")
        file(RELATIVE_PATH name ${SOURCE} ${file})
        list(APPEND wrong "${name} includes ${included}")
      endif()
    endforeach()
  endforeach()
  set(wrong "${wrong}" PARENT_SCOPE)
endfunction()

set(a_build "platform/[^/]+/")
file(GLOB_RECURSE model ${SOURCE}/model/*)
file(GLOB_RECURSE display ${SOURCE}/display/*)
file(GLOB_RECURSE control ${SOURCE}/control/*)
file(GLOB shared_platform ${SOURCE}/platform/*.h ${SOURCE}/platform/*.cpp)
file(GLOB_RECURSE lesson ${SOURCE}/lesson/*.h ${SOURCE}/lesson/*.cpp)

check_layer("${shared_platform}" "^(model|display|control|lesson)/|^${a_build}")
check_layer("${model}" "^(display|control|lesson)/|^${a_build}")
check_layer("${display}" "^(control|lesson)/|^${a_build}")
check_layer("${control}" "^lesson/|^${a_build}")
check_layer("${lesson}" "^${a_build}")

if(wrong)
  list(JOIN wrong "\n  " listed)
  message(FATAL_ERROR "includes against the layers:\n  ${listed}")
endif()
