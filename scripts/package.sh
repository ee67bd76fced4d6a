#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian source and binary packages of the studio from a clean
# export of the tree: bash scripts/package.sh [FOLDER]
# FOLDER (default build-package/; the last build's files are removed there)
# receives the upstream tarball (git archive of HEAD with the uncommitted
# changes of tracked files, without debian/), the unpacked source with
# debian/ and its build folder, and what dpkg-buildpackage -us -uc makes of
# it: .dsc, .debian.tar.xz, the .deb and its -dbgsym .deb, .buildinfo and
# .changes. The build is debian/rules': optimised with Debian's build and
# hardening flags, packaged, no tests. Progress is printed as it goes; the
# last line is the path of the .changes. Install the .deb beside it with:
#   sudo apt-get install ./FILE.deb
# Honoured: DEB_BUILD_OPTIONS (parallel=N; default every processor) and
# KAVRA_PACKAGE_WITH_BENCHMARKS=1 (debian/rules). The build uses no compiler
# cache (debian/rules), so a second build reuses nothing of the first.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
out="${1:-build-package}"
mkdir -p "$out"
out="$(cd "$out" && pwd)"

version="$(dpkg-parsechangelog -l debian/changelog -S Version)"
upstream="${version%-*}"
name=kavra-mod-studio
# Nothing of an earlier build is reused.
rm -rf "${out:?}/$name-$upstream" "$out/${name}_"* "$out/$name-dbgsym_"*
git rev-parse --git-dir >/dev/null 2>&1 \
  || { echo "package: not a git checkout; in an unpacked source tree run dpkg-buildpackage -us -uc" >&2; exit 1; }

# The upstream tarball: the tree as committed, with the working changes of
# tracked files, and without debian/, which the Debian packaging adds (files
# that git does not track are left out).
tree="$(git stash create 2>/dev/null || true)"
untracked="$(git ls-files --others --exclude-standard | head -n 5)"
[ -z "$untracked" ] || echo "package: files git does not track are left out, e.g.: $(tr '\n' ' ' <<<"$untracked")" >&2
git archive --format=tar --prefix="$name-$upstream/" "${tree:-HEAD}" -- . ':!debian' | xz -T0 -3 \
  >"$out/${name}_$upstream.orig.tar.xz"
tar -C "$out" -xf "$out/${name}_$upstream.orig.tar.xz"
git archive --format=tar --prefix="$name-$upstream/" "${tree:-HEAD}" -- debian | tar -C "$out" -xf -

jobs=()
[[ "${DEB_BUILD_OPTIONS:-}" == *parallel=* ]] || jobs=(-J"$(nproc)")
(cd "$out/$name-$upstream" && dpkg-buildpackage -us -uc "${jobs[@]}")
ls -1 "$out/${name}_${version}_"*.changes
