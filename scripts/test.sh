#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds everything but the benchmarks with
# AddressSanitizer and UndefinedBehaviorSanitizer, warnings as errors, and runs
# every test suite; compiles the benchmarks optimised; then builds the
# installable package and checks it (scripts/check-package.sh); then
# cross-builds for Windows and tests under Wine (scripts/windows.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
# Ninja when installed, for every build folder made from here on (one made
# before keeps its generator); CMakeLists.txt picks the fastest linker.
if command -v ninja >/dev/null; then export CMAKE_GENERATOR="${CMAKE_GENERATOR:-Ninja}"; fi
# The sanitizer build holds the tests; the benchmarks are built optimised below.
# Line tables (-g1) are all a sanitizer report needs, and take far less to
# write and link than full debug information.
cmake -S . -B build -DKAVRA_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DKAVRA_WERROR=ON \
      -DKAVRA_BUILD_BENCH=OFF >/dev/null
cmake --build build -j"$(nproc)"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure -j"$(nproc)" --timeout 600

# The Debian packages: built optimised with dpkg-buildpackage from an export
# of the tree, installed into a staging folder, unpacked, checked from
# outside the source tree, judged by lintian, desktop-file-validate and
# appstreamcli, and built a second time elsewhere to show the .deb files are
# byte-identical. The benchmarks are compiled in the
# same optimised build (their warnings are errors) but not run here
# (scripts/bench.sh builds and runs them in build-bench/); the package holds
# none of them.
KAVRA_PACKAGE_WITH_BENCHMARKS=1 bash scripts/check-package.sh

# The command-line programs and the core's Qt-free suites cross-built for
# Windows and run under Wine, and the Windows download (scripts/windows.sh).
KAVRA_LINUX_BUILD=build bash scripts/windows.sh
