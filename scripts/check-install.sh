#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks an installed studio: bash scripts/check-install.sh PREFIX [CARTRIDGE]
# PREFIX holds bin/ and share/ (for a staging install, DESTDIR plus the prefix).
# With CARTRIDGE (a dump, such as the synthetic test cartridge), the installed
# editor's self-test also runs the stadium workflow on artwork made for it.
# Everything runs from a scratch folder outside the source tree, with no
# KAVRA_DATA_DIR, so the programs must find their data from their own place.
set -euo pipefail
[ $# -eq 1 ] || [ $# -eq 2 ] || { echo "usage: $0 PREFIX [CARTRIDGE]" >&2; exit 2; }
source_dir="$(cd "$(dirname "$0")/.." && pwd)"
prefix="$(cd "$1" && pwd)"
cartridge=""
[ $# -eq 2 ] && cartridge="$(cd "$(dirname "$2")" && pwd)/$(basename "$2")"
bin="$prefix/bin"
data="$prefix/share/kavra-mod-studio"
unset KAVRA_DATA_DIR
work="$(mktemp -d "${TMPDIR:-/tmp}/kavra-check-install.XXXXXX")"
trap 'rm -rf "$work"' EXIT
cd "$work"

fail() { echo "check-install: $*" >&2; exit 1; }

# What the package lays down.
for f in "$bin/kavra-mod-studio" "$bin/kavra-mod" "$bin/validate_mod"; do
  [ -x "$f" ] || fail "missing program $f"
done
# kavra-mod hands its picture subcommands on to this helper.
[ -x "$prefix/libexec/kavra-mod-studio/kavra-mod-pictures" ] || fail "missing program kavra-mod-pictures"
pictures=(pitch/slot{0..7}.png player/{00,10,20,30}.png)
for f in baked.json "${pictures[@]}"; do
  [ -s "$data/$f" ] || fail "missing data file $data/$f"
done
id=org.kavra.ModStudio
[ -s "$prefix/share/applications/$id.desktop" ] || fail "missing desktop entry"
[ -s "$prefix/share/metainfo/$id.metainfo.xml" ] || fail "missing AppStream metainfo"
[ -s "$prefix/share/icons/hicolor/scalable/apps/$id.svg" ] || fail "missing scalable icon"
for size in 16 24 32 48 64 128 256; do
  [ -s "$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png" ] || fail "missing ${size}-pixel icon"
done
[ -s "$data/examples/example_pack.json" ] || fail "missing example pack"
for f in README copyright changelog.gz; do
  [ -s "$prefix/share/doc/kavra-mod-studio/$f" ] || fail "missing documentation file $f"
done
# The manual lies with the data (Help > "Manual" reads it there, /usr/share/doc
# may be left out): the user's manual when the tree has one, else the README.
if [ -f "$source_dir/docs/manual.md" ]; then manual=(docs/manual.md manual.md); else manual=(packaging/README README); fi
cmp -s "$source_dir/${manual[0]}" "$data/manual/${manual[1]}" || fail "the manual is not $data/manual/${manual[1]}"

# Each program names the release the metainfo names (--version, without a
# display for the editor too), and its manual page is installed, names that
# release and lists the options --help lists.
version="$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$prefix/share/metainfo/$id.metainfo.xml" | head -n 1)"
[ -n "$version" ] || fail "the metainfo names no release"
bash "$source_dir/packaging/check-man-pages.sh" "$version" "$prefix/share/man/man1" \
  "$bin/kavra-mod-studio" "$bin/kavra-mod" "$bin/validate_mod" >man-pages.txt 2>&1 \
  || { cat man-pages.txt; fail "manual pages or --version out of step"; }

# The command-line tools run.
"$bin/kavra-mod" --help >help.txt || fail "kavra-mod --help failed"
grep -q "fmt" help.txt || fail "kavra-mod --help lists no subcommands"

# The example pack as installed holds comments: validate_mod refuses it and
# says how to remove them.
status=0
"$bin/validate_mod" "$data/examples/example_pack.json" >raw.txt || status=$?
[ "$status" -eq 1 ] && grep -q 'comments are not part of the strict JSON the game reads: save the pack from the studio or run `kavra-mod fmt`' raw.txt \
  || { cat raw.txt; fail "validate_mod did not explain the comments of the example pack"; }
# The example pack, rewritten canonically, checks clean, and its formation
# names are checked against the snapshot found in the data folder.
"$bin/kavra-mod" fmt "$source_dir/assets/examples/example_pack.json" -o pack.json || fail "kavra-mod fmt failed"
"$bin/validate_mod" pack.json >report.txt || { cat report.txt; fail "validate_mod rejected the example pack"; }
if grep -q "cannot check the formation name" report.txt; then
  cat report.txt; fail "validate_mod did not find the knowledge snapshot in $data"
fi
# An unknown formation is caught only with the snapshot's formation library.
printf '{"name": "Check", "teams": [{"team_id": 0, "formation": "9-9-9"}]}\n' >unknown.json
status=0
"$bin/validate_mod" unknown.json >unknown.txt || status=$?
[ "$status" -eq 1 ] && grep -q '"9-9-9" is not one the game knows' unknown.txt \
  || { cat unknown.txt; fail "validate_mod did not check formation names against the snapshot"; }

# The editor starts headless on the example pack and keeps running.
status=0
QT_QPA_PLATFORM=offscreen timeout 3 "$bin/kavra-mod-studio" pack.json >studio.txt 2>&1 || status=$?
[ "$status" -eq 124 ] || { cat studio.txt; fail "kavra-mod-studio ended at start (status $status)"; }

# The self-test of the installed editor: every pane of the example pack, the
# snapshot and the twelve pictures from the data folder, the tile window and
# the checker; with a cartridge also the stadium workflow on editable artwork
# that the installed kavra-mod makes for the example's authored stadium.
selftest=(selftest.txt pack.json)
if [ -n "$cartridge" ]; then
  "$bin/kavra-mod" artwork create pack.json 1 "$cartridge" >artwork.txt || { cat artwork.txt; fail "kavra-mod artwork create failed"; }
  selftest+=("$cartridge")
fi
status=0
QT_QPA_PLATFORM=offscreen "$bin/kavra-mod-studio" --selftest "${selftest[@]}" >selftest-output.txt 2>&1 || status=$?
[ "$status" -eq 0 ] || { cat selftest.txt selftest-output.txt 2>/dev/null; fail "the installed self-test failed (status $status)"; }
grep -q "^captures loaded: 12 of 12$" selftest.txt || { cat selftest.txt; fail "the self-test did not find the pictures"; }
if [ -n "$cartridge" ]; then
  grep -q "^authored profiles: 1; " selftest.txt || { cat selftest.txt; fail "the self-test ran no stadium workflow"; }
  [ -s selftest.txt.png ] || fail "the self-test did not capture the window"
fi

echo "check-install: $prefix ok"
