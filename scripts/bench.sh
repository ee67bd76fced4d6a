#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the benchmarks optimised (-O2, no sanitizers) and runs them all.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" -DKAVRA_BUILD_TESTS=ON >/dev/null
cmake --build build-bench -j"$(nproc)"
for b in build-bench/bin/bench_*; do
  [ -x "$b" ] && "$b" "$@"
done
