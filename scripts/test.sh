#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds everything with AddressSanitizer and
# UndefinedBehaviorSanitizer, warnings as errors, and runs every test suite;
# then builds the installable package and checks it (scripts/check-package.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -DKAVRA_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug -DKAVRA_WERROR=ON >/dev/null
cmake --build build -j"$(nproc)"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure -j"$(nproc)" --timeout 600

# The package: built, installed into a staging folder, unpacked, checked
# from outside the source tree and judged by lintian, desktop-file-validate
# and appstreamcli.
bash scripts/check-package.sh
