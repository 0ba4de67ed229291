# Installing and packaging: `make install` (DESTDIR for packagers) and `make deb`, which makes
# three Debian packages of one build, so that each need installs only its own:
#   kolmera           the desktop program and the page for a browser, with their menu entries
#   kolmera-term      the terminal build and its menu entry (a server needs no SDL, cairo, X11)
#   kolmera-snapshot  the lesson tool: pictures, worksheets and animations
# Test builds and test aids stay out.
include(GNUInstallDirs)
set(packaging_dir ${PROJECT_BINARY_DIR}/packaging)
set(packaging_sources ${PROJECT_SOURCE_DIR}/packaging)
set(doc_dir ${CMAKE_INSTALL_DATADIR}/doc)
set(icon_dir ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
set(menu_dir ${CMAKE_INSTALL_DATADIR}/applications)

# `file` packed as man and Debian want it (gzip -9, no name or time stamp) into `packed`.
function(kolmera_packed file packed)
  get_filename_component(name ${packed} NAME)
  add_custom_command(
    OUTPUT ${packed}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${packaging_dir}
    COMMAND gzip -9nc ${file} > ${packed}
    DEPENDS ${file}
    COMMENT "Packing ${name}")
  add_custom_target(packed_${name} ALL DEPENDS ${packed})
endfunction()

# A manual page of section 6, in the package `component`, with the project's version in its
# title line (@PROJECT_VERSION@ in the source).
function(kolmera_manual_page page component)
  get_filename_component(name ${page} NAME)
  configure_file(${page} ${packaging_dir}/pages/${name} @ONLY)
  kolmera_packed(${packaging_dir}/pages/${name} ${packaging_dir}/${name}.gz)
  install(FILES ${packaging_dir}/${name}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6
          COMPONENT ${component})
endfunction()

# A program, in the package `component`. Stripped (as cpack installs it), it also loses the
# compilers' .comment section, which plain strip keeps and nothing reads.
function(kolmera_program target component)
  install(TARGETS ${target} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT ${component})
  install(CODE "
    if(CMAKE_INSTALL_DO_STRIP)
      execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment
                              \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/${target}\"
                      COMMAND_ERROR_IS_FATAL ANY)
    endif()
  " COMPONENT ${component})
endfunction()

# The programs, their manual pages and menu entries.
kolmera_program(kolmera desktop)
kolmera_program(kolmera-term term)
kolmera_program(kolmera-snapshot snapshot)
kolmera_manual_page(${PROJECT_SOURCE_DIR}/src/platform/sdl/install/kolmera.6 desktop)
kolmera_manual_page(${PROJECT_SOURCE_DIR}/src/platform/term/install/kolmera-term.6 term)
kolmera_manual_page(${PROJECT_SOURCE_DIR}/src/platform/headless/install/kolmera-snapshot.6 snapshot)
install(FILES ${PROJECT_SOURCE_DIR}/src/platform/sdl/install/kolmera.desktop
        DESTINATION ${menu_dir} COMPONENT desktop)
install(FILES ${PROJECT_SOURCE_DIR}/src/platform/term/install/kolmera-term.desktop
        DESTINATION ${menu_dir} COMPONENT term)

# The page and the web site's copy come from the Emscripten build, which `make install` and
# `make deb` run first: the page to open here, the site's copy for a school to serve. The
# page's menu entry names it where it is installed, known only when installing. lintian takes
# the pages for documentation; its overrides say why they are not.
set(KOLMERA_WEB_PAGE ${PROJECT_BINARY_DIR}/web/kolmera.html CACHE FILEPATH "The browser build's page")
set(KOLMERA_WEB_SITE ${PROJECT_BINARY_DIR}/web/site CACHE PATH "The browser build's web site copy")
set(page_dir ${CMAKE_INSTALL_DATADIR}/kolmera)
install(FILES ${KOLMERA_WEB_PAGE} DESTINATION ${page_dir} COMPONENT desktop)
install(DIRECTORY ${KOLMERA_WEB_SITE}/ DESTINATION ${page_dir}/site COMPONENT desktop)
install(FILES ${PROJECT_SOURCE_DIR}/src/platform/web/install/kolmera.lintian-overrides
        DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME kolmera COMPONENT desktop)
set(browser_entry ${packaging_dir}/kolmera-browser.desktop)
install(CODE "
  set(KOLMERA_PAGE \"\${CMAKE_INSTALL_PREFIX}/${page_dir}/kolmera.html\")
  configure_file(\"${PROJECT_SOURCE_DIR}/src/platform/web/install/kolmera-browser.desktop.in\"
                 \"${browser_entry}\" @ONLY)
" COMPONENT desktop)
install(FILES ${browser_entry} DESTINATION ${menu_dir} COMPONENT desktop)

# The icon, drawn at build time for every size a desktop asks for; the terminal build's
# menu entry has the same picture under its own name, so that package needs no other.
add_subdirectory(${PROJECT_SOURCE_DIR}/src/icon ${PROJECT_BINARY_DIR}/icon)
set(icons)
foreach(size 16 24 32 48 64 128 256 scalable)
  if(size STREQUAL "scalable")
    set(icon ${packaging_dir}/icons/scalable/kolmera.svg)
    set(what --svg)
    set(folder scalable)
  else()
    set(icon ${packaging_dir}/icons/${size}/kolmera.png)
    set(what ${size})
    set(folder ${size}x${size})
  endif()
  get_filename_component(icon_folder ${icon} DIRECTORY)
  get_filename_component(extension ${icon} LAST_EXT)
  add_custom_command(
    OUTPUT ${icon}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${icon_folder}
    COMMAND kolmera-icon ${what} ${icon}
    DEPENDS kolmera-icon
    COMMENT "Drawing the ${folder} icon")
  list(APPEND icons ${icon})
  install(FILES ${icon} DESTINATION ${icon_dir}/${folder}/apps COMPONENT desktop)
  install(FILES ${icon} DESTINATION ${icon_dir}/${folder}/apps RENAME kolmera-term${extension}
          COMPONENT term)
endforeach()
add_custom_target(icons ALL DEPENDS ${icons})

# Each package's copyright (the licence, machine-readable) and changelog. The changelog's
# newest entry must be this version's.
set(copyright ${packaging_dir}/copyright)
add_custom_command(
  OUTPUT ${copyright}
  COMMAND ${CMAKE_COMMAND} -DLICENSE=${PROJECT_SOURCE_DIR}/LICENSE -DOUT=${copyright}
          -P ${PROJECT_SOURCE_DIR}/cmake/debian_copyright.cmake
  DEPENDS ${PROJECT_SOURCE_DIR}/LICENSE ${PROJECT_SOURCE_DIR}/cmake/debian_copyright.cmake
  COMMENT "Writing the copyright file")
add_custom_target(copyright ALL DEPENDS ${copyright})
file(STRINGS ${packaging_sources}/changelog newest LIMIT_COUNT 1)
if(NOT newest MATCHES "^kolmera \\(${PROJECT_VERSION}\\) ")
  message(FATAL_ERROR "packaging/changelog: the newest entry is not version ${PROJECT_VERSION}: ${newest}")
endif()
kolmera_packed(${packaging_sources}/changelog ${packaging_dir}/changelog.gz)

# `make deb`: dpkg-shlibdeps reads each package's libraries off its own programs.
set(components desktop term snapshot)
set(CPACK_DEBIAN_DESKTOP_PACKAGE_NAME kolmera)
set(CPACK_DEBIAN_TERM_PACKAGE_NAME kolmera-term)
set(CPACK_DEBIAN_SNAPSHOT_PACKAGE_NAME kolmera-snapshot)
foreach(component ${components})
  string(TOUPPER ${component} upper)
  install(FILES ${copyright} ${packaging_dir}/changelog.gz
          DESTINATION ${doc_dir}/${CPACK_DEBIAN_${upper}_PACKAGE_NAME} COMPONENT ${component})
endforeach()

set(about "Two particles collide in a plane; parallelograms of their momentum vectors,
drawn before and after the collision, show that the total momentum is
conserved. The speed, direction and mass of the second particle, the
coefficient of restitution and the playback speed are changed from the
keyboard, and every change replays the collision. All texts are in Dutch.")
set(CPACK_DEBIAN_DESKTOP_DESCRIPTION "classroom demonstration of two colliding particles
${about}

This package holds the desktop program and the same demonstration as one
offline page for a web browser, each with its menu entry.")
set(CPACK_DEBIAN_TERM_DESCRIPTION "classroom demonstration of two colliding particles, in a terminal
${about}

This package holds the terminal build: the same demonstration in a text
terminal of 80 by 30 characters, also over SSH, without graphical libraries.")
set(CPACK_DEBIAN_SNAPSHOT_DESCRIPTION "pictures, worksheets and animations of two colliding particles
${about}

This package holds the lesson tool: it writes a picture of a scenario at a
chosen moment (PNG), printable strobe worksheets (PDF, SVG) and animations
for slides (GIF).")
# The page opens in the browser that sensible-browser picks, so one should be there; the
# worksheet's text is found through fontconfig, not linked, so dpkg-shlibdeps cannot see it.
set(CPACK_DEBIAN_DESKTOP_PACKAGE_DEPENDS sensible-utils)
set(CPACK_DEBIAN_DESKTOP_PACKAGE_RECOMMENDS "firefox-esr | chromium | www-browser")
set(CPACK_DEBIAN_DESKTOP_PACKAGE_SUGGESTS "kolmera-term, kolmera-snapshot")
set(CPACK_DEBIAN_SNAPSHOT_PACKAGE_DEPENDS fonts-dejavu-core)

set(CPACK_GENERATOR DEB)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL ${components})
set(CPACK_PACKAGE_NAME kolmera)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
# The project's name; an address that cannot be mistaken for anyone's (RFC 2606's .invalid).
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "kolmera developers <kolmera@kolmera.invalid>")
set(CPACK_DEBIAN_PACKAGE_SOURCE kolmera)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
include(CPack)

if(KOLMERA_TESTS)
  add_subdirectory(${PROJECT_SOURCE_DIR}/tests/package ${PROJECT_BINARY_DIR}/tests/package)
endif()
