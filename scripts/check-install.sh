#!/usr/bin/env bash
# Checks an installed studio: bash scripts/check-install.sh PREFIX
# PREFIX holds bin/ and share/ (for a staging install, DESTDIR plus the prefix).
# Everything runs from a scratch folder outside the source tree, with no
# KAVRA_DATA_DIR, so the programs must find their data from their own place.
set -euo pipefail
[ $# -eq 1 ] || { echo "usage: $0 PREFIX" >&2; exit 2; }
source_dir="$(cd "$(dirname "$0")/.." && pwd)"
prefix="$(cd "$1" && pwd)"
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
pictures=(pitch/slot{0..7}.png player/{00,10,20,30}.png)
for f in baked.json "${pictures[@]}"; do
  [ -s "$data/$f" ] || fail "missing data file $data/$f"
done
[ -s "$prefix/share/applications/kavra-mod-studio.desktop" ] || fail "missing desktop entry"
[ -s "$prefix/share/icons/hicolor/scalable/apps/kavra-mod-studio.svg" ] || fail "missing icon"

# The command-line tools run.
"$bin/kavra-mod" --help >help.txt || fail "kavra-mod --help failed"
grep -q "fmt" help.txt || fail "kavra-mod --help lists no subcommands"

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

echo "check-install: $prefix ok"
