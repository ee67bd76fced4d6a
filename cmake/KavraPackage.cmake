# SPDX-License-Identifier: GPL-3.0-or-later
# Install rules and the Debian package.
#
# Installed layout (any prefix):
#   bin/kavra-mod-studio, bin/kavra-mod, bin/validate_mod
#   share/kavra-mod-studio/          knowledge snapshot, pitch/ and player/ pictures
#   share/applications/              desktop entry
#   share/icons/hicolor/.../apps/    icon
# The programs find the data folder from their own place, so the tree works
# wherever it is unpacked.

foreach(program kavra-mod-studio kavra-mod validate_mod)
  if(TARGET ${program})
    install(TARGETS ${program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  endif()
endforeach()

install(FILES ${PROJECT_SOURCE_DIR}/assets/baked.json DESTINATION ${KAVRA_DATA_INSTALL_DIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/pitch ${PROJECT_SOURCE_DIR}/assets/player
        DESTINATION ${KAVRA_DATA_INSTALL_DIR} FILES_MATCHING PATTERN "*.png")

install(FILES ${PROJECT_SOURCE_DIR}/packaging/kavra-mod-studio.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/kavra-mod-studio.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/kavra-mod-studio.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps)

# cpack -G DEB in a packaged build (see scripts/package.sh).
set(CPACK_PACKAGE_NAME kavra-mod-studio)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "KAVRA Mod Studio")
set(CPACK_PACKAGE_CONTACT "KAVRA Mod Studio developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Editor for KAVRA Native mod packs")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "A desktop editor for the mod packs of KAVRA Native: teams, squads and grounds, "
    "checked with the bundled validate_mod, with stadium artwork compiled into the "
    "game's native formats and previewed pixel-exactly. Includes the command-line "
    "tools validate_mod and kavra-mod.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY kavra-mod-studio)
# The programs find their data from their own place, so /usr suits any build.
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# Libraries the programs link (Qt 6 Core, Gui, Widgets and the C++ runtime) are
# computed by dpkg-shlibdeps; Qt's plugins are loaded at run time, so the one
# that is not part of libqt6gui6 (WebP pictures) is named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-image-formats-plugins")
include(CPack)
