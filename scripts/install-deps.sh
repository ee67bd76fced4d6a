#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages the build needs; quiet and quick when all are
# present (one dpkg query for all of them). The one list of them is here.
#   bash scripts/install-deps.sh          everything: the tests, the package
#                                         checks and the Windows cross-build
#   bash scripts/install-deps.sh --run    only what building and running the
#                                         editor needs (scripts/run.sh)
#   --fuzz (with either) adds clang and its runtime libraries (libFuzzer), for
#   scripts/fuzz.sh.
set -euo pipefail
# Building and running the editor, validate_mod and kavra-mod (the compiler
# cache and the fast linker are used when present; lrelease compiles the
# translations; Qt's own translations and WebP plug-in are read at run time).
RUN_PACKAGES=(cmake ninja-build g++ make pkg-config qt6-base-dev qt6-image-formats-plugins libpng-dev
              nlohmann-json3-dev ccache lld qt6-l10n-tools qt6-translations-l10n)
# The rest of the full set.
MORE_PACKAGES=(googletest libgtest-dev libgmock-dev libbenchmark-dev
               # Headless GUI tests with a known font; the package's file checks.
               xvfb xauth fonts-dejavu-core dpkg-dev file
               # The package checks: lintian, the desktop entry, the AppStream
               # metainfo and the manual pages.
               lintian desktop-file-utils appstream man-db
               # The Debian source package (scripts/package.sh).
               debhelper
               # The Windows cross-build and its tests (scripts/windows.sh).
               mingw-w64 wine wine64 zip)
run_only=0
fuzz=0
for argument in "$@"; do
  case "$argument" in
    --run) run_only=1 ;;
    --fuzz) fuzz=1 ;;
    *) echo "usage: install-deps.sh [--run] [--fuzz]" >&2; exit 2 ;;
  esac
done
PACKAGES=("${RUN_PACKAGES[@]}")
[ "$run_only" -eq 1 ] || PACKAGES+=("${MORE_PACKAGES[@]}")
[ "$fuzz" -eq 0 ] || PACKAGES+=(clang libclang-rt-14-dev)
installed="$(dpkg-query -W -f='${Package} ${Status}\n' "${PACKAGES[@]}" 2>/dev/null | awk '/ install ok installed$/ { print $1 }' || true)"
missing=()
for p in "${PACKAGES[@]}"; do
  grep -qxF "$p" <<<"$installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
# apt's own lines (-q: no progress bars) show that it is working.
$SUDO apt-get update -q
$SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
