// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's QtTest suites are built into one program, `tst_editor`, that
// runs the suite named by its first argument:
//
//   tst_editor tst_launch [QtTest's own arguments...]
//
// Each suite file ends with KAVRA_QTEST(Class) where a QtTest program would
// have QTEST_MAIN(Class); the suite's name is its file's name. One program
// compiles the suites' shared templates and headers once per batch of files
// and links once, where a program per suite paid both for every file.
#pragma once

#include <QtTest>

namespace kavra::app::testing {

// Runs one suite's test object over QtTest's arguments; the application exists.
using SuiteRun = int (*)(int argc, char** argv);

// Adds the suite of the file at `source_path` (its name without folder and
// extension); returns true, for a static initialiser to hold.
bool register_suite(const char* source_path, SuiteRun run);

}  // namespace kavra::app::testing

#define KAVRA_QTEST(TestObject)                                                                          \
    static const bool kavra_suite_##TestObject =                                                         \
        kavra::app::testing::register_suite(__FILE__, [](int argc, char** argv) {                        \
            TestObject suite;                                                                            \
            QTEST_SET_MAIN_SOURCE_PATH                                                                   \
            return QTest::qExec(&suite, argc, argv);                                                     \
        });
