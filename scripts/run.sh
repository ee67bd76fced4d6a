#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds the editor alone (optimised, no sanitizers,
# tests or benchmarks) in build-run/, and opens the bundled example pack or the
# pack named: bash scripts/run.sh [PACK]
# On a built tree where nothing changed it only checks that: the package
# list is read again only when it or the system's packages changed, CMake
# configures only a new build folder (the build re-runs it by itself when a
# CMakeLists.txt changes), and the build is a no-op.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
pack="${1:-$root/assets/examples/example_pack.json}"
# A pack named relative to where the command was given.
case "$pack" in /*) ;; *) pack="$PWD/$pack" ;; esac
cd "$root"
stamp=build-run/.dependencies-checked
if ! [ "$stamp" -nt scripts/install-deps.sh ] || ! [ "$stamp" -nt /var/lib/dpkg/status ]; then
  bash scripts/install-deps.sh
  mkdir -p build-run
  touch "$stamp"
fi
if [ ! -f build-run/CMakeCache.txt ]; then
  generator=()
  command -v ninja >/dev/null && generator=(-G Ninja)
  cmake -S . -B build-run "${generator[@]}" -DCMAKE_BUILD_TYPE=Release -DKAVRA_BUILD_TESTS=OFF \
        -DKAVRA_BUILD_BENCH=OFF >/dev/null
fi
cmake --build build-run -j"$(nproc)" --target kavra-mod-studio | { grep -v '^ninja: no work to do' || true; }
exec build-run/bin/kavra-mod-studio "$pack"
