#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages the build needs; quiet and quick when all are
# present (one dpkg query for all of them).
# With --fuzz also clang and its runtime libraries (libFuzzer), for scripts/fuzz.sh.
set -euo pipefail
PACKAGES=(cmake ninja-build g++ make pkg-config qt6-base-dev qt6-image-formats-plugins libpng-dev
          nlohmann-json3-dev googletest libgtest-dev libgmock-dev libbenchmark-dev
          ccache lld xvfb xauth fonts-dejavu-core dpkg-dev file
          # lupdate and lrelease: the translation template and the translations;
          # Qt's own translations, which the studio loads beside its own.
          qt6-l10n-tools qt6-translations-l10n
          # The package checks: lintian, the desktop entry, the AppStream
          # metainfo and the manual pages.
          lintian desktop-file-utils appstream man-db
          # The Debian source package (scripts/package.sh).
          debhelper
          # The Windows cross-build and its tests (scripts/windows.sh).
          mingw-w64 wine wine64 zip)
if [ "${1:-}" = "--fuzz" ]; then
  PACKAGES+=(clang libclang-rt-14-dev)
fi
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
