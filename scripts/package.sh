#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the installable Debian package of the studio in build-package/:
# optimised, packaged (data found beside the programs), no tests or benchmarks.
# Prints the path of the .deb; install it with: sudo apt-get install ./FILE.deb
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build-package -DCMAKE_BUILD_TYPE=Release -DKAVRA_PACKAGED=ON \
      -DKAVRA_BUILD_TESTS=OFF -DKAVRA_BUILD_BENCH=OFF -DCMAKE_INSTALL_PREFIX=/usr >/dev/null
cmake --build build-package -j"$(nproc)" --target kavra-mod-studio kavra-mod validate_mod
rm -f build-package/kavra-mod-studio_*.deb
(cd build-package && cpack -G DEB >/dev/null)
ls -1 "$PWD"/build-package/kavra-mod-studio_*.deb
