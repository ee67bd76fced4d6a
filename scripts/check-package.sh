#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the installable package and checks it as a distribution would:
#   bash scripts/check-package.sh
# The package is optimised, without tests and benchmarks, in build-package/
# (scripts/package.sh). It is installed into a staging folder and the .deb is
# unpacked; both are checked from outside the source tree
# (scripts/check-install.sh, with the synthetic cartridge of the test build in
# build/). Then Debian's and the desktop's own tools judge it: lintian (no
# error, no warning; the info tags left are explained in packaging/lintian.md),
# desktop-file-validate and appstreamcli validate --no-net.
set -euo pipefail
cd "$(dirname "$0")/.."
started=$SECONDS
# (Captured, then shown: a tee to /dev/stderr would reopen, and so empty, a
# log file that standard error is redirected to.)
package_output="$(bash scripts/package.sh)"
echo "$package_output"
deb="$(tail -n 1 <<<"$package_output")"
stage="$(mktemp -d "${TMPDIR:-/tmp}/kavra-stage.XXXXXX")"
trap 'rm -rf "$stage"' EXIT
fail() { echo "check-package: $*" >&2; exit 1; }

build/bin/synthetic-cartridge "$stage/synthetic.sfc" >/dev/null
DESTDIR="$stage/install" cmake --install build-package >/dev/null
bash scripts/check-install.sh "$stage/install/usr" "$stage/synthetic.sfc"
dpkg-deb -x "$deb" "$stage/deb"
bash scripts/check-install.sh "$stage/deb/usr" "$stage/synthetic.sfc"

depends="$(dpkg-deb -f "$deb" Depends)"
for lib in libqt6core6 libqt6gui6 libqt6widgets6; do
  [[ "$depends" == *"$lib"* ]] || fail "package does not depend on $lib: $depends"
done
version="$(dpkg-deb -f "$deb" Version)"
first_line="$("$stage/deb/usr/bin/kavra-mod" --version | head -n 1)"
[ "$first_line" = "kavra-mod (KAVRA Mod Studio) $version" ] || fail "package $version holds $first_line"

lintian --info "$deb" >"$stage/lintian.txt" 2>&1 || true
if grep -E '^[EW]: ' "$stage/lintian.txt"; then
  fail "lintian reports errors or warnings (above)"
fi
sed -n 's/^I: [^ ]* \([^ ]*\).*/\1/p' "$stage/lintian.txt" | sort -u | while read -r tag; do
  grep -q "^## $tag\$" packaging/lintian.md || fail "lintian info tag $tag is not explained in packaging/lintian.md"
done
desktop-file-validate "$stage/deb/usr/share/applications/"*.desktop || fail "desktop-file-validate rejects the desktop entry"
appstreamcli validate --no-net "$stage/deb/usr/share/metainfo/"*.metainfo.xml || fail "appstreamcli rejects the metainfo"

echo "package checked in $((SECONDS - started)) s: $(basename "$deb")"
