# SPDX-License-Identifier: GPL-3.0-or-later
# The editor's translations (shell/translations.hpp says where it looks).
#
#   translations/kavra-mod-studio.ts           the template: every text of src/app,
#                                              made by scripts/update-translations.sh
#   translations/kavra-mod-studio_<locale>.ts  a translation
#
# lrelease (Debian's qt6-l10n-tools) makes the .qm of every translation in the
# build's translations/ folder, where a build that is not packaged looks, and
# the package installs them in the data folder's translations/. The ctest
# translations_current fails when the template is not what lupdate makes of
# today's sources.
set(KAVRA_BUILD_TRANSLATIONS_DIR ${PROJECT_BINARY_DIR}/translations)
find_program(KAVRA_LRELEASE NAMES lrelease HINTS ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS} /usr/lib/qt6/bin REQUIRED)
find_program(KAVRA_LUPDATE NAMES lupdate HINTS ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS} /usr/lib/qt6/bin REQUIRED)

# The packaged editor looks only in the installed folder, and no build folder
# is compiled into an installed program: there the name stands for that folder.
if(KAVRA_PACKAGED)
  set(kavra_translations_compiled_in ${KAVRA_DATA_INSTALL_FULL_DIR}/translations)
else()
  set(kavra_translations_compiled_in ${KAVRA_BUILD_TRANSLATIONS_DIR})
endif()
set_property(SOURCE ${PROJECT_SOURCE_DIR}/src/app/shell/translations.cpp DIRECTORY ${PROJECT_SOURCE_DIR}/src/app
             APPEND PROPERTY COMPILE_DEFINITIONS "KAVRA_BUILD_TRANSLATIONS_DIR=\"${kavra_translations_compiled_in}\"")

file(GLOB kavra_translations CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/translations/kavra-mod-studio_*.ts)
set(kavra_qm_files)
foreach(ts ${kavra_translations})
  get_filename_component(name ${ts} NAME_WE)
  set(qm ${KAVRA_BUILD_TRANSLATIONS_DIR}/${name}.qm)
  add_custom_command(OUTPUT ${qm} COMMAND ${CMAKE_COMMAND} -E make_directory ${KAVRA_BUILD_TRANSLATIONS_DIR}
                     COMMAND ${KAVRA_LRELEASE} -silent ${ts} -qm ${qm} DEPENDS ${ts} VERBATIM)
  list(APPEND kavra_qm_files ${qm})
endforeach()
add_custom_target(kavra_translations ALL DEPENDS ${kavra_qm_files})
add_dependencies(kavra-mod-studio kavra_translations)
if(kavra_qm_files)
  install(FILES ${kavra_qm_files} DESTINATION ${KAVRA_DATA_INSTALL_DIR}/translations)
endif()

if(KAVRA_BUILD_TESTS)
  enable_testing()
  add_test(NAME translations_current
           COMMAND bash ${PROJECT_SOURCE_DIR}/scripts/update-translations.sh --check)
  set_tests_properties(translations_current PROPERTIES ENVIRONMENT "LUPDATE=${KAVRA_LUPDATE}")
endif()
