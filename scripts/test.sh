#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds everything but the benchmarks with
# AddressSanitizer and UndefinedBehaviorSanitizer, warnings as errors, and runs
# every test suite; compiles the benchmarks optimised; then builds the
# installable package and checks it (scripts/check-package.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
# Ninja when installed, for every build folder made from here on (one made
# before keeps its generator); CMakeLists.txt picks the fastest linker.
if command -v ninja >/dev/null; then export CMAKE_GENERATOR="${CMAKE_GENERATOR:-Ninja}"; fi
# The sanitizer build holds the tests; the benchmarks are built optimised below.
cmake -S . -B build -DKAVRA_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug -DKAVRA_WERROR=ON -DKAVRA_BUILD_BENCH=OFF >/dev/null
cmake --build build -j"$(nproc)"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure -j"$(nproc)" --timeout 600

# The benchmarks are compiled (their warnings are errors) but not run here,
# optimised in build-ci-bench/ (scripts/bench.sh builds and runs them in
# build-bench/). Its settings are the package build's (scripts/package.sh), so
# the compiler cache serves the package below the same objects.
cmake -S . -B build-ci-bench -DCMAKE_BUILD_TYPE=Release -DKAVRA_PACKAGED=ON -DKAVRA_BUILD_TESTS=OFF \
      -DKAVRA_BUILD_BENCH=ON -DCMAKE_INSTALL_PREFIX=/usr >/dev/null
cmake --build build-ci-bench -j"$(nproc)" --target kavra_benchmarks

# The package: built, installed into a staging folder, unpacked, checked
# from outside the source tree and judged by lintian, desktop-file-validate
# and appstreamcli.
bash scripts/check-package.sh
