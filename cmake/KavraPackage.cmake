# SPDX-License-Identifier: GPL-3.0-or-later
# What the programs say about themselves and the install rules. The Debian
# package is built from debian/ (scripts/package.sh).
#
# Installed layout (any prefix):
#   bin/kavra-mod-studio, bin/kavra-mod, bin/validate_mod
#   share/kavra-mod-studio/            knowledge snapshot, pitch/ and player/ pictures, examples/,
#                                      manual/ (docs/manual.md when there is one, else the README)
#   libexec/kavra-mod-studio/          kavra-mod-pictures, the helper of kavra-mod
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
# The project's addresses, named by the metainfo; debian/control and
# debian/upstream/metadata name the same (scripts/check-package.sh compares).
set(KAVRA_HOMEPAGE "https://kavra.org/mod-studio" CACHE STRING "Home page named by the package and the metainfo")
set(KAVRA_BUGTRACKER "https://kavra.org/mod-studio/issues" CACHE STRING "Where bugs are reported")
set(KAVRA_VCS_BROWSER "https://kavra.org/mod-studio/source" CACHE STRING "Where the source can be browsed")

# The release: its version has one home, project() in CMakeLists.txt, and its
# date one, the newest entry of debian/changelog (which also gives a package
# build its SOURCE_DATE_EPOCH). The two must name the same release.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/debian/changelog)
file(STRINGS ${PROJECT_SOURCE_DIR}/debian/changelog kavra_changelog_head LIMIT_COUNT 1)
file(STRINGS ${PROJECT_SOURCE_DIR}/debian/changelog kavra_changelog_trailer REGEX "^ -- " LIMIT_COUNT 1)
string(REGEX MATCH "^kavra-mod-studio \\(([^)-]+)(-[^)]*)?\\)" kavra_changelog_version "${kavra_changelog_head}")
if(NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
  message(FATAL_ERROR "debian/changelog's newest entry (${kavra_changelog_head}) is not version ${PROJECT_VERSION}")
endif()
string(REGEX REPLACE "^ -- .*>  " "" kavra_changelog_date "${kavra_changelog_trailer}")
execute_process(COMMAND date -u -d "${kavra_changelog_date}" +%F OUTPUT_VARIABLE KAVRA_RELEASE_DATE
                OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE failed)
if(failed OR NOT KAVRA_RELEASE_DATE MATCHES "^[0-9]+-[0-9]+-[0-9]+$")
  message(FATAL_ERROR "debian/changelog's newest entry has no date: ${kavra_changelog_trailer}")
endif()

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
install(FILES ${packaging}/README ${PROJECT_SOURCE_DIR}/debian/copyright ${generated}/changelog.gz
        DESTINATION ${KAVRA_DOC_INSTALL_DIR})
# Help > "Manual" reads the manual from the data folder (share/doc may be left
# out of a system): the user's manual with the pictures it shows, else the
# README.
file(GLOB kavra_manual_md CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/docs/manual.md)
if(kavra_manual_md)
  file(READ ${PROJECT_SOURCE_DIR}/docs/manual.md kavra_manual)
  # "](picture.png)" names a picture beside the manual; the match leaves out
  # the "]", which would hold the list's items together.
  string(REGEX MATCHALL "\\]\\([A-Za-z0-9_.-]+\\.png\\)" kavra_manual_links "${kavra_manual}")
  string(REGEX MATCHALL "[A-Za-z0-9_.-]+\\.png" kavra_manual_pictures "${kavra_manual_links}")
  list(TRANSFORM kavra_manual_pictures PREPEND "${PROJECT_SOURCE_DIR}/docs/")
  install(FILES ${PROJECT_SOURCE_DIR}/docs/manual.md ${kavra_manual_pictures} DESTINATION ${KAVRA_DATA_INSTALL_DIR}/manual)
else()
  install(FILES ${packaging}/README DESTINATION ${KAVRA_DATA_INSTALL_DIR}/manual)
endif()

# The manual pages list what --help lists (and kavra-mod's subcommands), and
# every program's --version names the project version.
if(KAVRA_BUILD_TESTS)
  enable_testing()
  add_test(NAME man_pages_match_help
           COMMAND bash ${packaging}/check-man-pages.sh ${PROJECT_VERSION} ${generated}/man
                   $<TARGET_FILE:kavra-mod-studio> $<TARGET_FILE:kavra-mod> $<TARGET_FILE:validate_mod>)
  set_tests_properties(man_pages_match_help PROPERTIES ENVIRONMENT "${KAVRA_TEST_ENVIRONMENT}")
endif()
