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

# One static library per core module: src/core/<name>/*.cpp -> kavra_<name>.
# Headers are included as "<name>/<file>.hpp" from src/core.
function(kavra_module name)
  cmake_parse_arguments(M "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    message(FATAL_ERROR "core module ${name} has no sources in ${CMAKE_CURRENT_SOURCE_DIR}")
  endif()
  add_library(kavra_${name} STATIC ${sources})
  target_include_directories(kavra_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src/core)
  target_link_libraries(kavra_${name} PUBLIC ${M_DEPS})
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
  add_executable(test_${name} ${sources})
  target_link_libraries(test_${name} PRIVATE ${T_DEPS} kavra_testsupport GTest::gtest GTest::gtest_main GTest::gmock)
  gtest_discover_tests(test_${name} DISCOVERY_MODE PRE_TEST PROPERTIES ENVIRONMENT "${KAVRA_TEST_ENVIRONMENT}")
endfunction()

# One QtTest executable per source file: tests/<folder>/tst_*.cpp -> bin/tst_<name>.
function(kavra_qtest file)
  cmake_parse_arguments(T "" "" "DEPS" ${ARGN})
  get_filename_component(name ${file} NAME_WE)
  kavra_require_sources(${name} ${CMAKE_CURRENT_SOURCE_DIR}/${file})
  add_executable(${name} ${file})
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
  target_link_libraries(${name} PRIVATE ${T_DEPS} kavra_testsupport Qt6::Test)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${KAVRA_TEST_ENVIRONMENT}")
endfunction()
