#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian packages and checks them as a distribution would:
#   bash scripts/check-package.sh
# The source and binary packages are built from a clean export of the tree
# with dpkg-buildpackage in build-package/ (scripts/package.sh; the build's
# output is shown as it runs). The build's own install and the unpacked .deb
# are checked from outside the source tree (scripts/check-install.sh, with the
# synthetic cartridge of the test build in build/), and the package's
# autopkgtest runs on the unpacked .deb. Debian's and the desktop's own tools
# judge it: lintian --display-info --pedantic on the .changes and
# appstreamcli validate --pedantic (no error; every other tag explained in
# packaging/lintian.md), desktop-file-validate. No compiler or linker warning
# may show in the build. Last, a second build of the same tree in another
# folder, at another time, with another time zone and umask and without the
# benchmarks, must give byte-identical .deb files (neither build uses the
# compiler cache: debian/rules).
set -euo pipefail
cd "$(dirname "$0")/.."
started=$SECONDS
stage="$(mktemp -d "${TMPDIR:-/tmp}/kavra-stage.XXXXXX")"
again="$(mktemp -d "${TMPDIR:-/tmp}/kavra-again.XXXXXX")"
trap 'rm -rf "$stage" "$again"' EXIT
fail() { echo "check-package: $*" >&2; exit 1; }

# Debugging information would take about a third of each build's time: the
# checks build without it and without the -dbgsym package, unless
# KAVRA_PACKAGE_DEBUG_SYMBOLS=1 (then the -dbgsym packages are compared too).
# A plain dpkg-buildpackage builds with it.
if [ "${KAVRA_PACKAGE_DEBUG_SYMBOLS:-0}" != 1 ]; then
  export DEB_CXXFLAGS_STRIP="${DEB_CXXFLAGS_STRIP:+$DEB_CXXFLAGS_STRIP }-g"
  export DEB_BUILD_OPTIONS="${DEB_BUILD_OPTIONS:+$DEB_BUILD_OPTIONS }noautodbgsym"
fi

# Shown as it runs, and kept for the warning check.
bash scripts/package.sh build-package 2>&1 | tee "$stage/build.log"
built=$SECONDS
changes="$(tail -n 1 "$stage/build.log")"
[ -f "$changes" ] || fail "the package build named no .changes file"
out="$(dirname "$changes")"
version="$(dpkg-parsechangelog -l debian/changelog -S Version)"
upstream="${version%-*}"
deb="$out/kavra-mod-studio_${version}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || fail "no $deb"
if grep -E '(:[0-9]+(:[0-9]+)?: warning: |ld(\.lld)?: warning: |(dpkg-shlibdeps|dh_[a-z_]+): warning: |^CMake Warning)' "$stage/build.log"; then
  fail "the package build prints warnings (above)"
fi

build/bin/synthetic-cartridge "$stage/synthetic.sfc" >/dev/null
DESTDIR="$stage/install" cmake --install "$out/kavra-mod-studio-$upstream/obj-$(dpkg-architecture -q DEB_HOST_GNU_TYPE)" >/dev/null
bash scripts/check-install.sh "$stage/install/usr" "$stage/synthetic.sfc"
dpkg-deb -x "$deb" "$stage/deb"
bash scripts/check-install.sh "$stage/deb/usr" "$stage/synthetic.sfc"
PATH="$stage/deb/usr/bin:$PATH" AUTOPKGTEST_TMP="$stage/autopkgtest" sh -c 'mkdir "$AUTOPKGTEST_TMP" && debian/tests/installed' \
  || fail "the autopkgtest failed on the unpacked package"

# No build or source folder is compiled into anything the package installs.
if grep -rlF -e "$PWD" -e "$out" "$stage/deb"; then
  fail "the files above name the folder they were built in"
fi
depends="$(dpkg-deb -f "$deb" Depends)"
for lib in libqt6core6 libqt6gui6 libqt6widgets6 qt6-image-formats-plugins; do
  [[ "$depends" == *"$lib"* ]] || fail "package does not depend on $lib: $depends"
done
first_line="$("$stage/deb/usr/bin/kavra-mod" --version | head -n 1)"
[ "$first_line" = "kavra-mod (KAVRA Mod Studio) $upstream" ] || fail "package $version holds $first_line"
# The project's addresses agree wherever they are named.
metainfo="$(echo "$stage/deb/usr/share/metainfo/"*.metainfo.xml)"
url() { sed -n "s|.*<url type=\"$1\">\\([^<]*\\)</url>.*|\\1|p" "$metainfo"; }
field() { sed -n "s|^$1: *||p" "$2" | head -n 1; }
[ "$(dpkg-deb -f "$deb" Homepage)" = "$(url homepage)" ] || fail "the package and the metainfo name different home pages"
[ "$(field Bug-Database debian/upstream/metadata)" = "$(url bugtracker)" ] || fail "debian/upstream/metadata and the metainfo name different bug trackers"
[ "$(field Repository-Browse debian/upstream/metadata)" = "$(url vcs-browser)" ] \
  && [ "$(field Vcs-Browser debian/control)" = "$(url vcs-browser)" ] || fail "debian/ and the metainfo name different source browsers"

# The tags a tool reports: every one but an error is explained in
# packaging/lintian.md (a section "## TAG").
explained() {
  local tag
  for tag in "$@"; do
    grep -q "^## $tag\$" packaging/lintian.md || fail "tag $tag is not explained in packaging/lintian.md"
  done
}
lintian --display-info --pedantic "$changes" >"$stage/lintian.txt" 2>&1 || true
cat "$stage/lintian.txt"
grep -q '^E: ' "$stage/lintian.txt" && fail "lintian reports errors (above)"
# shellcheck disable=SC2046 # one tag a word
explained $(sed -n 's/^[WIP]: [^:]*: \([^ ]*\).*/\1/p' "$stage/lintian.txt" | sort -u)
desktop-file-validate "$stage/deb/usr/share/applications/"*.desktop || fail "desktop-file-validate rejects the desktop entry"
appstreamcli validate --no-net --pedantic "$metainfo" >"$stage/appstream.txt" 2>&1 || { cat "$stage/appstream.txt"; fail "appstreamcli rejects the metainfo"; }
cat "$stage/appstream.txt"
# shellcheck disable=SC2046 # one tag a word
explained $(sed -n 's/^[IP]: [^ ]* \([^ ]*\).*/\1/p' "$stage/appstream.txt" | sort -u)
grep -q '^[EW]: ' "$stage/appstream.txt" && fail "appstreamcli reports errors or warnings (above)"
# Of the tags appstream 0.16 does not know, only <developer> is explained.
grep ' unknown-tag ' "$stage/appstream.txt" | grep -v ' unknown-tag developer$' && fail "the metainfo has unknown tags (above)"
checked=$SECONDS

# Reproducible: the same tree built again elsewhere, reusing nothing.
echo "check-package: building again in $again to compare"
(umask 0002 && TZ=Pacific/Kiritimati KAVRA_PACKAGE_WITH_BENCHMARKS=0 bash scripts/package.sh "$again") 2>&1 | tee "$stage/again.log"
for first in "$deb" "$out"/kavra-mod-studio-dbgsym_"${version}"_*.deb; do
  [ -f "$first" ] || continue
  second="$again/$(basename "$first")"
  [ -f "$second" ] || fail "the second build made no $(basename "$first")"
  if ! cmp -s "$first" "$second"; then
    for d in "$first" "$second"; do
      mkdir -p "$stage/cmp/$(basename "$(dirname "$d")")"
      dpkg-deb -R "$d" "$stage/cmp/$(basename "$(dirname "$d")")/$(basename "$d")"
    done
    diff -r "$stage/cmp/$(basename "$out")" "$stage/cmp/$(basename "$again")" | head -n 40 || true
    diff <(dpkg-deb --fsys-tarfile "$first" | tar -tv --full-time) <(dpkg-deb --fsys-tarfile "$second" | tar -tv --full-time) | head -n 20 || true
    fail "$(basename "$first") differs between two builds of the same tree"
  fi
done

echo "package checked in $((SECONDS - started)) s (build $((built - started)) s, checks $((checked - built)) s," \
     "second build and comparison $((SECONDS - checked)) s): $(basename "$deb"), reproducible"
