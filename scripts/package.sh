#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the installable Debian package of the studio in build-package/:
# optimised with Debian's build flags (hardening included: fortify, stack
# protector, relro and bindnow, PIE), packaged (data found beside the
# programs), no tests or benchmarks. Prints the path of the .deb; install it
# with: sudo apt-get install ./FILE.deb
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
# Without -g: the programs are stripped and CPack makes no debug-symbol
# package, so debugging information would only slow the build.
export DEB_CXXFLAGS_MAINT_STRIP=-g
cxxflags="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
ldflags="$(dpkg-buildflags --get LDFLAGS)"
# KAVRA_PACKAGE_WITH_BENCHMARKS=1 also compiles the benchmarks in this build
# (CI does, so that one optimised build serves both); they are not installed.
bench=OFF
[ "${KAVRA_PACKAGE_WITH_BENCHMARKS:-0}" = 1 ] && bench=ON
generator=()
if [ ! -f build-package/CMakeCache.txt ] && command -v ninja >/dev/null; then generator=(-G Ninja); fi
# The optimisation is Debian's (-O2 in CXXFLAGS); the Release type adds only NDEBUG.
cmake -S . -B build-package "${generator[@]}" -DCMAKE_BUILD_TYPE=Release -DKAVRA_PACKAGED=ON \
      -DKAVRA_BUILD_TESTS=OFF -DKAVRA_BUILD_BENCH="$bench" -DCMAKE_INSTALL_PREFIX=/usr \
      -DCMAKE_CXX_FLAGS="$cxxflags" -DCMAKE_CXX_FLAGS_RELEASE="-DNDEBUG" \
      -DCMAKE_EXE_LINKER_FLAGS="$ldflags" >/dev/null
targets=(kavra-mod-studio kavra-mod validate_mod)
[ "$bench" = ON ] && targets+=(kavra_benchmarks)
cmake --build build-package -j"$(nproc)" --target "${targets[@]}"
rm -f build-package/kavra-mod-studio_*.deb
(cd build-package && cpack -G DEB >/dev/null)
ls -1 "$PWD"/build-package/kavra-mod-studio_*.deb
