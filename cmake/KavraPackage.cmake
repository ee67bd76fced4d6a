# SPDX-License-Identifier: GPL-3.0-or-later
# What the programs say about themselves, the install rules and the Debian
# package.
#
# Installed layout (any prefix):
#   bin/kavra-mod-studio, bin/kavra-mod, bin/validate_mod
#   share/kavra-mod-studio/            knowledge snapshot, pitch/ and player/ pictures, examples/
#   share/applications/<id>.desktop    desktop entry
#   share/metainfo/<id>.metainfo.xml   AppStream metainfo, for software centres
#   share/icons/hicolor/*/apps/<id>.*  icons, 16 to 256 pixels and scalable
#   share/man/man1/                    manual pages of the three programs
#   share/doc/kavra-mod-studio/        README, copyright, changelog
# The programs find the data folder from their own place, so the tree works
# wherever it is unpacked.

# The one application id: the desktop entry, the metainfo, the icons and the
# editor's own settings and recovery folders are named after it.
set(KAVRA_APP_ID org.kavra.ModStudio)
# The date of the release PROJECT_VERSION names (metainfo, changelog, manual pages).
set(KAVRA_RELEASE_DATE 2026-12-15)
# The Debian maintainer; a distribution sets its own.
set(KAVRA_MAINTAINER "KAVRA Mod Studio developers <kavra-mod-studio@kavra.org>" CACHE STRING
    "Maintainer of the Debian package: name <e-mail>")
set(KAVRA_HOMEPAGE "https://kavra.org/mod-studio" CACHE STRING "Home page named by the package and the metainfo")

# The version and the id reach the code through one generated source file of
# kavra_base (base/build_info.hpp declares what it defines).
configure_file(${PROJECT_SOURCE_DIR}/src/core/base/build_info.cpp.in ${PROJECT_BINARY_DIR}/generated/build_info.cpp @ONLY)
target_sources(kavra_base PRIVATE ${PROJECT_BINARY_DIR}/generated/build_info.cpp)
# A build without Qt (the Windows cross-build) has no editor to install or package.
if(NOT KAVRA_QT)
  return()
endif()

set(packaging ${PROJECT_SOURCE_DIR}/packaging)
set(generated ${PROJECT_BINARY_DIR}/packaging)
set(KAVRA_DOC_INSTALL_DIR ${CMAKE_INSTALL_DATADIR}/doc/kavra-mod-studio)
set(KAVRA_PROGRAMS kavra-mod-studio kavra-mod validate_mod)

# Files that carry the version or the date, and the compressed copies a
# Debian package wants (gzip -9n: no name or time stamp inside).
execute_process(COMMAND date -u -R -d "${KAVRA_RELEASE_DATE} 12:00" OUTPUT_VARIABLE KAVRA_RELEASE_DATE_RFC2822
                OUTPUT_STRIP_TRAILING_WHITESPACE)
function(kavra_gzip input output)
  execute_process(COMMAND gzip -9n -c ${input} OUTPUT_FILE ${output} RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "gzip ${input} failed")
  endif()
endfunction()
foreach(program ${KAVRA_PROGRAMS})
  configure_file(${packaging}/man/${program}.1.in ${generated}/man/${program}.1 @ONLY)
  kavra_gzip(${generated}/man/${program}.1 ${generated}/man/${program}.1.gz)
endforeach()
configure_file(${packaging}/changelog.in ${generated}/changelog @ONLY)
kavra_gzip(${generated}/changelog ${generated}/changelog.gz)
configure_file(${packaging}/${KAVRA_APP_ID}.metainfo.xml.in ${generated}/${KAVRA_APP_ID}.metainfo.xml @ONLY)

foreach(program ${KAVRA_PROGRAMS})
  if(TARGET ${program})
    install(TARGETS ${program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    install(FILES ${generated}/man/${program}.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  endif()
endforeach()

# kavra-mod's picture subcommands run in this helper (src/cli/kavra_mod).
if(TARGET kavra-mod-pictures)
  install(TARGETS kavra-mod-pictures RUNTIME DESTINATION ${CMAKE_INSTALL_LIBEXECDIR}/kavra-mod-studio)
endif()

install(FILES ${PROJECT_SOURCE_DIR}/assets/baked.json DESTINATION ${KAVRA_DATA_INSTALL_DIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/pitch ${PROJECT_SOURCE_DIR}/assets/player
        DESTINATION ${KAVRA_DATA_INSTALL_DIR} FILES_MATCHING PATTERN "*.png")
install(FILES ${PROJECT_SOURCE_DIR}/assets/examples/example_pack.json DESTINATION ${KAVRA_DATA_INSTALL_DIR}/examples)

install(FILES ${packaging}/${KAVRA_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${generated}/${KAVRA_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${packaging}/icons/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
install(FILES ${packaging}/README ${packaging}/copyright ${generated}/changelog.gz DESTINATION ${KAVRA_DOC_INSTALL_DIR})

# The manual pages list what --help lists (and kavra-mod's subcommands), and
# every program's --version names the project version.
if(KAVRA_BUILD_TESTS)
  enable_testing()
  add_test(NAME man_pages_match_help
           COMMAND bash ${packaging}/check-man-pages.sh ${PROJECT_VERSION} ${generated}/man
                   $<TARGET_FILE:kavra-mod-studio> $<TARGET_FILE:kavra-mod> $<TARGET_FILE:validate_mod>)
  set_tests_properties(man_pages_match_help PROPERTIES ENVIRONMENT "${KAVRA_TEST_ENVIRONMENT}")
endif()

# cpack -G DEB in a packaged build (see scripts/package.sh).
set(CPACK_PACKAGE_NAME kavra-mod-studio)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "KAVRA Mod Studio")
set(CPACK_PACKAGE_CONTACT "${KAVRA_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${KAVRA_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "editor for KAVRA Native mod packs")
# Lines of at most 80 characters; CPack indents each by one space.
set(CPACK_PACKAGE_DESCRIPTION [=[
A desktop editor for the mod packs of KAVRA Native, the native PC build of
a 16-bit football game: teams, squads and grounds, checked with the bundled
validate_mod, with stadium artwork compiled into the game's native formats
and previewed pixel-exactly.
.
Includes the command-line tools validate_mod (the pack checker) and
kavra-mod (formatting, export, artwork and test runs).]=])
set(CPACK_PACKAGE_INSTALL_DIRECTORY kavra-mod-studio)
# The programs find their data from their own place, so /usr suits any build.
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# Stripping leaves the compiler's .comment and .note sections; they go too.
set(CPACK_PRE_BUILD_SCRIPTS ${packaging}/strip-sections.cmake)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION editors)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${KAVRA_HOMEPAGE}")
# Libraries the programs link (Qt 6 Core, Gui, Widgets and the C++ runtime) are
# computed by dpkg-shlibdeps; Qt's plugins are loaded at run time, so the one
# that is not part of libqt6gui6 (WebP pictures) is named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-image-formats-plugins")
include(CPack)
