#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds the editor alone (optimised, no sanitizers,
# tests or benchmarks) in build-run/, and opens the bundled example pack or the
# pack named: bash scripts/run.sh [PACK]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
pack="${1:-$root/assets/examples/example_pack.json}"
# A pack named relative to where the command was given.
case "$pack" in /*) ;; *) pack="$PWD/$pack" ;; esac
cd "$root"
bash scripts/install-deps.sh
cmake -S . -B build-run -DCMAKE_BUILD_TYPE=Release -DKAVRA_BUILD_TESTS=OFF -DKAVRA_BUILD_BENCH=OFF >/dev/null
cmake --build build-run -j"$(nproc)" --target kavra-mod-studio
exec build-run/bin/kavra-mod-studio "$pack"
