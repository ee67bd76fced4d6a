#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing of what the editor needs (install-deps.sh --run),
# builds the editor alone (optimised, no sanitizers, tests or benchmarks) in
# build-run/, and opens the pack named, or else the
# user's own copy of the example pack: bash scripts/run.sh [PACK]
# That copy lives in the studio's data folder
# ($XDG_DATA_HOME/org.kavra.ModStudio/example/, with any pictures beside it);
# it is made once and never overwritten, so saving it never touches the
# repository's file.
# On a built tree where nothing changed it only checks that: the package
# list is read again only when it or the system's packages changed, CMake
# configures only a new build folder (the build re-runs it by itself when a
# CMakeLists.txt changes), and the build is a no-op.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
if [ $# -gt 0 ]; then
  pack="$1"
  # A pack named relative to where the command was given.
  case "$pack" in /*) ;; *) pack="$PWD/$pack" ;; esac
else
  example="${XDG_DATA_HOME:-$HOME/.local/share}/org.kavra.ModStudio/example"
  pack="$example/example_pack.json"
  if [ ! -e "$pack" ]; then
    mkdir -p "$example"
    # Everything the example folder holds, the pack last: an interrupted copy
    # is made again next time, and nothing already there is replaced.
    (cd "$root/assets/examples" && find . -type f ! -name example_pack.json -print0 |
      while IFS= read -r -d '' file; do
        mkdir -p "$example/$(dirname "$file")"
        cp -n "$file" "$example/$file"
      done)
    cp -n "$root/assets/examples/example_pack.json" "$pack.part"
    mv -n "$pack.part" "$pack"
    echo "Made your copy of the example pack: $pack"
  fi
fi
cd "$root"
stamp=build-run/.dependencies-checked
if ! [ "$stamp" -nt scripts/install-deps.sh ] || ! [ "$stamp" -nt /var/lib/dpkg/status ]; then
  bash scripts/install-deps.sh --run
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
