# SPDX-License-Identifier: GPL-3.0-or-later
# Helpers that turn the source folders into targets. Every folder lists its
# own sources; a target whose sources are missing stops the configuration.

# Fails the configuration when any of the named sources is missing.
function(kavra_require_sources target)
  foreach(source ${ARGN})
    if(NOT EXISTS ${source})
      message(FATAL_ERROR "${target}: source ${source} is missing")
    endif()
  endforeach()
endfunction()

# Each core module exports only its own headers. A module's folder is reached
# through an include folder of its own in the build tree,
#   build/include/<name>/<name> -> src/core/<name>   (a symbolic link),
# so "<name>/<file>.hpp" resolves for kavra_<name> and for whatever links it,
# and for nothing else: a module that includes a header of a module it does not
# link (one later in the dependency order) fails to compile.
set(KAVRA_MODULE_INCLUDE_ROOT ${CMAKE_BINARY_DIR}/include)

# Precompiled headers, where they pay (measured with the sanitizer flags, CPU
# time): precompiling the standard library's common headers and nlohmann-json
# costs about 9 s and 110 MB and saves about 1 s per file that uses it, so the
# core modules built with the same flags (those that link no Qt) share one,
# made for kavra_base. Qt's headers cost far more to read (<QtTest> and
# <QtWidgets> about 15 s), so the editor library has its own and the QtTest
# program has one that adds <QtTest>. GoogleTest's headers with the JSON
# library take about 5 s of a test file's 6 s, so the GoogleTest programs share
# one too (one for those without Qt, one for those with it, whose flags
# differ). KAVRA_PRECOMPILE=OFF turns all off.
set(KAVRA_PCH_CORE <algorithm> <array> <cstdint> <filesystem> <functional> <map> <memory> <optional>
                   <set> <string> <string_view> <utility> <vector> <nlohmann/json.hpp>)
set(KAVRA_PCH_QT ${KAVRA_PCH_CORE} <QtWidgets>)
set(KAVRA_PCH_QTEST ${KAVRA_PCH_QT} <QtTest>)
set(KAVRA_PCH_GTEST ${KAVRA_PCH_CORE} <gtest/gtest.h> <gmock/gmock.h>)

# Gives `target` the header set `headers` precompiled once for every target of
# the group `group`: the first target of the group compiles it, the others
# reuse it (their flags must match the first's).
function(kavra_share_precompiled target group)
  if(NOT KAVRA_PRECOMPILE)
    return()
  endif()
  get_property(owner GLOBAL PROPERTY KAVRA_PCH_OWNER_${group})
  if(owner)
    target_precompile_headers(${target} REUSE_FROM ${owner})
  else()
    target_precompile_headers(${target} PRIVATE ${ARGN})
    set_property(GLOBAL PROPERTY KAVRA_PCH_OWNER_${group} ${target})
  endif()
endfunction()

# Precompiles the named header set for a target.
function(kavra_precompile target)
  if(KAVRA_PRECOMPILE)
    target_precompile_headers(${target} PRIVATE ${ARGN})
  endif()
endfunction()

# Unity builds (KAVRA_UNITY): a target's sources are compiled in batches of
# KAVRA_UNITY_BATCH_SIZE, each batch one translation unit that includes its
# files, so the headers are read, the templates instantiated and the inline
# code instrumented once per batch rather than once per file. Files of one
# target therefore share one scope: helpers of the same name in two files'
# anonymous namespaces clash (shared helpers live in a header instead).
# Measured with the sanitizer flags, CPU time: the GoogleTest programs take
# about 370 s in batches of 8 against about 830 s file by file, the core
# modules about 210 s against 570 s, the editor library about 130 s against
# 330 s (docs/architecture.md, "Building"). Larger batches still pay: twelve
# test files took 100 s one by one, 45-50 s in batches of 4, 29 s in batches
# of 8, 21 s in one; compiled one after another, kavra_pack's 9 files took
# 12 s in one batch against 16 s in batches of 8, test_pack's 10 files 28 s
# against 38 s, the editor library 66 s in batches of 13 against 78 s in
# batches of 8. 13 puts every core module and test folder in one batch, the
# editor library in four and the QtTest suites in two, which keeps both cores
# of a 2-core machine busy; an edit recompiles a batch of up to 13 files
# (-DKAVRA_UNITY=OFF compiles file by file).
set(KAVRA_UNITY_BATCH_SIZE 13 CACHE STRING "Source files per translation unit of a unity build")

# Compiles `target` as a unity build when KAVRA_UNITY is on.
function(kavra_unity target)
  if(KAVRA_UNITY)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE BATCH
                                               UNITY_BUILD_BATCH_SIZE ${KAVRA_UNITY_BATCH_SIZE})
  endif()
endfunction()

# Compiles the test program `target` as a unity build when KAVRA_UNITY is on.
function(kavra_unity_tests target)
  kavra_unity(${target})
  if(KAVRA_UNITY AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # GCC takes a file included into a batch for a header, and warns when a
    # class there derives from, holds or captures one in an anonymous
    # namespace: every test of a fixture (TEST_F) kept in one, a QtTest suite
    # holding its file's helper. Each file is still compiled exactly once, so
    # the warning points at no fault here.
    target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
  endif()
endfunction()

# Whether a target links a Qt library, itself or through the project's
# libraries it links (Qt's flags, -fPIC among them, make its compilations
# differ from the others').
function(kavra_links_qt target result)
  set(found FALSE)
  get_target_property(links ${target} LINK_LIBRARIES)
  foreach(link ${links})
    if(link MATCHES "^Qt6::")
      set(found TRUE)
    elseif(TARGET ${link} AND link MATCHES "^kavra_")
      kavra_links_qt(${link} nested)
      if(nested)
        set(found TRUE)
      endif()
    endif()
  endforeach()
  set(${result} ${found} PARENT_SCOPE)
endfunction()

# One static library per core module: src/core/<name>/*.cpp -> kavra_<name>.
# Headers are included as "<name>/<file>.hpp" through the module's own include
# folder (above).
function(kavra_module name)
  cmake_parse_arguments(M "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    message(FATAL_ERROR "core module ${name} has no sources in ${CMAKE_CURRENT_SOURCE_DIR}")
  endif()
  set(include_dir ${KAVRA_MODULE_INCLUDE_ROOT}/${name})
  file(MAKE_DIRECTORY ${include_dir})
  file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${include_dir}/${name} SYMBOLIC)
  add_library(kavra_${name} STATIC ${sources})
  kavra_unity(kavra_${name})
  target_include_directories(kavra_${name} PUBLIC ${include_dir})
  target_link_libraries(kavra_${name} PUBLIC ${M_DEPS})
  kavra_links_qt(kavra_${name} uses_qt)
  if(KAVRA_PRECOMPILE AND NOT uses_qt)
    if(name STREQUAL "base")
      target_precompile_headers(kavra_base PRIVATE ${KAVRA_PCH_CORE})
    else()
      target_precompile_headers(kavra_${name} REUSE_FROM kavra_base)
    endif()
  endif()
endfunction()

set(KAVRA_TEST_ENVIRONMENT
  "QT_QPA_PLATFORM=offscreen;KAVRA_SOURCE_DIR=${PROJECT_SOURCE_DIR};KAVRA_BIN_DIR=${CMAKE_BINARY_DIR}/bin;LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/lsan.supp:print_suppressions=0;UBSAN_OPTIONS=print_stacktrace=1")

# One GoogleTest executable per test folder: tests/<name>/*.cpp -> bin/test_<name>.
function(kavra_gtest name)
  cmake_parse_arguments(T "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    message(FATAL_ERROR "test suite ${name} has no sources in ${CMAKE_CURRENT_SOURCE_DIR}")
  endif()
  add_executable(test_${name} ${sources} ${KAVRA_WINDOWS_RESOURCES})
  kavra_unity_tests(test_${name})
  target_link_libraries(test_${name} PRIVATE ${T_DEPS} kavra_testsupport GTest::gtest GTest::gtest_main GTest::gmock)
  kavra_links_qt(test_${name} uses_qt)
  if(uses_qt)
    kavra_share_precompiled(test_${name} gtest_qt ${KAVRA_PCH_GTEST})
  else()
    kavra_share_precompiled(test_${name} gtest ${KAVRA_PCH_GTEST})
  endif()
  # One ctest test per program: a sanitizer build takes a noticeable moment to
  # start a program, which, paid once per case, was about half of the time the
  # GoogleTest cases took. A failure still names its case in the output.
  add_test(NAME test_${name} COMMAND test_${name})
  set_tests_properties(test_${name} PROPERTIES ENVIRONMENT "${KAVRA_TEST_ENVIRONMENT}")
endfunction()

# The editor's QtTest suites, tests/<folder>/tst_*.cpp, built into one program
# `name` with `main_source` as its entry point; each suite is its own ctest test
# that runs `name <suite>` (see tests/app/qtest_suites.hpp). One program lets
# the suites share the batches of a unity build and one link. Measured with the
# sanitizer flags, CPU time: the 25 suites took about 370 s as programs of one
# file each (most of it the templates and inline code each instantiated and
# instrumented again) and 25 links of about 1.5 s; as one program, 133 s in
# batches of 8, 85 s in batches of 13 (two batches) and 72 s in one batch,
# and one link of 3 s.
function(kavra_qtest_program name main_source)
  cmake_parse_arguments(T "" "" "SUITES;DEPS" ${ARGN})
  set(sources)
  foreach(suite ${T_SUITES})
    list(APPEND sources ${CMAKE_CURRENT_SOURCE_DIR}/${suite}.cpp)
  endforeach()
  # A suite file left out of the list would be neither built nor run.
  file(GLOB present CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tst_*.cpp)
  foreach(file ${present})
    if(NOT file IN_LIST sources)
      message(FATAL_ERROR "${name}: ${file} is not listed under SUITES")
    endif()
  endforeach()
  kavra_require_sources(${name} ${sources} ${CMAKE_CURRENT_SOURCE_DIR}/${main_source})
  add_executable(${name} ${main_source} ${sources})
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
  kavra_unity_tests(${name})
  target_link_libraries(${name} PRIVATE ${T_DEPS} kavra_testsupport Qt6::Test)
  kavra_precompile(${name} ${KAVRA_PCH_QTEST})
  # Each suite includes its own moc output, so the file AUTOMOC adds is
  # empty; with the precompiled header forced in, it took over 3 s of loading
  # the header, for nothing.
  set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${name}_autogen/mocs_compilation.cpp
                              PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
  foreach(suite ${T_SUITES})
    add_test(NAME ${suite} COMMAND ${name} ${suite})
    set_tests_properties(${suite} PROPERTIES ENVIRONMENT "${KAVRA_TEST_ENVIRONMENT}")
  endforeach()
endfunction()
