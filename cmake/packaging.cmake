# Installing and packaging: `make install` (DESTDIR for packagers) and `make deb`. The icon is
# drawn by the program itself, and only when installing or packaging: a plain build does not
# need it, nor the tools that make it.
include(GNUInstallDirs)
set(desktop_install_files ${PROJECT_SOURCE_DIR}/src/platform/sdl/install)
set(packaging_dir ${PROJECT_BINARY_DIR}/packaging)

# A manual page, packed as man wants it, installed into section `section`.
function(kolmera_manual_page page section)
  get_filename_component(name ${page} NAME)
  set(packed ${packaging_dir}/${name}.gz)
  add_custom_command(
    OUTPUT ${packed}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${packaging_dir}
    COMMAND gzip -9nc ${page} > ${packed}
    DEPENDS ${page}
    COMMENT "Packing the manual page ${name}")
  add_custom_target(manual_${name} ALL DEPENDS ${packed})
  install(FILES ${packed} DESTINATION ${CMAKE_INSTALL_MANDIR}/man${section})
endfunction()

# All that a teacher runs: the desktop program, the terminal build and the snapshot tool
# (worksheets and animations for the lesson), each with its manual page, and the browser
# page. Test builds and test aids stay out.
install(TARGETS kolmera kolmera-term kolmera-snapshot RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${desktop_install_files}/kolmera.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
kolmera_manual_page(${desktop_install_files}/kolmera.6 6)
kolmera_manual_page(${PROJECT_SOURCE_DIR}/src/platform/term/install/kolmera-term.6 6)
kolmera_manual_page(${PROJECT_SOURCE_DIR}/src/platform/headless/install/kolmera-snapshot.6 6)
# The page comes from the Emscripten build, which `make install` and `make deb` run first.
set(KOLMERA_WEB_PAGE ${PROJECT_BINARY_DIR}/web/kolmera.html CACHE FILEPATH "The browser build's page")
install(FILES ${KOLMERA_WEB_PAGE} DESTINATION ${CMAKE_INSTALL_DATADIR}/kolmera)

# The icon: a heavier particle 2 at the collision moment, the middle of the picture twice
# the size, drawn at install time.
set(icon ${packaging_dir}/kolmera.png)
set(icon_picture ${packaging_dir}/icon-picture.png)
install(CODE "
  file(MAKE_DIRECTORY \"${packaging_dir}\")
  execute_process(
    COMMAND \"$<TARGET_FILE:kolmera-snapshot>\" --clock 60000 --keys enter,3*20 --at collision
            --png \"${icon_picture}\"
    COMMAND_ERROR_IS_FATAL ANY)
  execute_process(
    COMMAND convert \"${icon_picture}\" -crop 128x128+256+176 +repage -scale 200% \"PNG32:${icon}\"
    COMMAND_ERROR_IS_FATAL ANY)
")
install(FILES ${icon} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps)

# `make deb`: a Debian package whose dependencies dpkg-shlibdeps reads off the programs.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kolmera)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "kolmera developers <kolmera@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "classroom demonstration of two colliding particles")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "Two particles collide in a plane; momentum parallelograms before and after\n show that the total momentum is conserved. Speed, direction and mass of the\n second particle, the coefficient of restitution and the playback speed are\n changed from the keyboard.\n .\n The package holds the desktop program, a terminal build, the page for a\n browser (one offline file) and a headless tool that writes pictures,\n printable strobe worksheets (PDF, SVG) and animations (GIF) of a scenario.")
# Found by the worksheet's text through fontconfig, not linked: dpkg-shlibdeps cannot see it.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
include(CPack)
