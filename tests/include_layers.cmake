# The layers point one way, as the #include lines show: model, then display, then control,
# over the platform's shared folders, which include none of them; the lesson over all of
# these; each build over the lot. No part below a build includes a build's folder, no build
# includes another's, and none of the core includes the lesson. Run as `cmake -DSOURCE=<src folder> -P include_layers.cmake`:
# each include that points the wrong way is named, and the script fails.
cmake_policy(SET CMP0057 NEW)  # if(... IN_LIST ...)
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

# The build folders, each a build of its own; every other folder of platform/ is a shared
# part, named for its job.
set(builds headless sdl term web)
list(JOIN builds "|" build_names)
set(a_build "platform/(${build_names})/")
file(GLOB_RECURSE model ${SOURCE}/model/*)
file(GLOB_RECURSE display ${SOURCE}/display/*)
file(GLOB_RECURSE control ${SOURCE}/control/*)
file(GLOB_RECURSE lesson ${SOURCE}/lesson/*.h ${SOURCE}/lesson/*.cpp)
file(GLOB platform_entries LIST_DIRECTORIES true ${SOURCE}/platform/*)
set(shared_platform "")
foreach(entry ${platform_entries})
  get_filename_component(name ${entry} NAME)
  if(NOT IS_DIRECTORY ${entry})
    list(APPEND wrong "platform/${name} stands loose: a shared part goes into a folder named for its job")
  elseif(NOT name IN_LIST builds)
    file(GLOB_RECURSE files ${entry}/*.h ${entry}/*.cpp)
    list(APPEND shared_platform ${files})
  endif()
endforeach()

check_layer("${shared_platform}" "^(model|display|control|lesson)/|^${a_build}")
check_layer("${model}" "^(display|control|lesson)/|^${a_build}")
check_layer("${display}" "^(control|lesson)/|^${a_build}")
check_layer("${control}" "^lesson/|^${a_build}")
check_layer("${lesson}" "^${a_build}")
# No build includes another build's folder.
foreach(build ${builds})
  set(others ${builds})
  list(REMOVE_ITEM others ${build})
  list(JOIN others "|" other_names)
  file(GLOB_RECURSE files ${SOURCE}/platform/${build}/*.h ${SOURCE}/platform/${build}/*.cpp)
  check_layer("${files}" "^platform/(${other_names})/")
endforeach()

if(wrong)
  list(JOIN wrong "\n  " listed)
  message(FATAL_ERROR "includes against the layers:\n  ${listed}")
endif()
