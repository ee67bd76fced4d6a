#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-builds validate_mod.exe, kavra-mod.exe (fmt, bake, cartridge) and the
# core's GoogleTest suites that need no Qt for 64-bit Windows with MinGW-w64,
# statically linked, into build-windows/bin/; runs the suites and end-to-end
# checks under Wine in a fresh, headless prefix (the checker's findings and
# fmt's and bake's output must equal the Linux programs', byte for byte); and makes the
# Windows download, build-windows/kavra-mod-cli-<version>-windows-x86_64.zip.
#
# The Linux programs compared against come from the build folder $KAVRA_LINUX_BUILD
# (default: build, the one scripts/test.sh makes), built here when missing.
set -euo pipefail
cd "$(dirname "$0")/.."
root="$PWD"
out="$root/build-windows"
jobs="${KAVRA_JOBS:-$(nproc)}"
started=$SECONDS

for tool in x86_64-w64-mingw32-g++-posix wine wineserver zip; do
  command -v "$tool" >/dev/null || { echo "windows.sh: $tool is missing; run scripts/install-deps.sh" >&2; exit 1; }
done
[ -f /usr/src/googletest/CMakeLists.txt ] || { echo "windows.sh: /usr/src/googletest is missing (Debian's googletest)" >&2; exit 1; }

suites=(base bitmap knowledge pack locate cartridge profile resources checker draft recovery)
# Cases left out under Wine: Wine 8 cannot make symbolic links (the cases
# build their fixtures with them), the artwork command runs in
# kavra-mod-pictures, which needs Qt and is not built for Windows, and a
# cross-build's install prefix names no drive, so the packaged fallback folder
# is no absolute Windows path (the download's own check below finds its data
# beside the programs).
declare -A skipped=(
  [knowledge]="RepoTest.PackagedDataFolderLiesBesideTheProgram"
  [pack]="FmtCommand.ALinkedPackIsRewrittenWhereItReallyLies:PackSave.FailureLeavesTheTargetUntouched:PackSave.ALinkedPackIsSavedIntoItsRealFileWithItsPermissions"
  [profile]="ArtworkCheckCommand.*:ManifestCache.KeepsAnUnchangedResultAndGivesAFreshOneAfterAnyChange:CompileManifest.DependenciesAreSortedResolvedAndUnique:ProfileArtwork.PathAndReadingFailuresBecomeOneFindingAtArtwork:ResolveAsset.*"
)
generator=()
command -v ninja >/dev/null && generator=(-G Ninja)

# nlohmann/json alone, without the rest of the build machine's /usr/include.
mkdir -p "$out/json"
ln -sfn /usr/include/nlohmann "$out/json/nlohmann"

common=(-DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" -DCMAKE_BUILD_TYPE=Release
        -DKAVRA_QT=OFF -DKAVRA_BUILD_BENCH=OFF -DKAVRA_WERROR=ON -DKAVRA_JSON_INCLUDE="$out/json")
# The suites and the programs they run, reading their data from the source tree.
[ -f "$out/CMakeCache.txt" ] || cmake -S . -B "$out" "${generator[@]}" "${common[@]}" \
  -DKAVRA_GTEST_SOURCE=/usr/src/googletest >/dev/null
cmake --build "$out" -j"$jobs" --target validate_mod kavra-mod synthetic-cartridge "${suites[@]/#/test_}"
# The programs of the download find their data beside them.
[ -f "$out/package/CMakeCache.txt" ] || cmake -S . -B "$out/package" "${generator[@]}" "${common[@]}" \
  -DKAVRA_BUILD_TESTS=OFF -DKAVRA_PACKAGED=ON -DCMAKE_INSTALL_BINDIR=bin -DKAVRA_DATA_INSTALL_DIR=bin >/dev/null
cmake --build "$out/package" -j"$jobs" --target validate_mod kavra-mod
built=$SECONDS

# The Linux programs to compare with.
linux="${KAVRA_LINUX_BUILD:-$root/build}"
if [ ! -f "$linux/CMakeCache.txt" ]; then
  linux="$out/linux"
  [ -f "$linux/CMakeCache.txt" ] || cmake -S . -B "$linux" "${generator[@]}" -DCMAKE_BUILD_TYPE=Release \
    -DKAVRA_QT=OFF -DKAVRA_BUILD_BENCH=OFF >/dev/null
fi
cmake --build "$linux" -j"$jobs" --target validate_mod kavra-mod synthetic-cartridge

# A fresh Wine prefix, no display, no Mono or Gecko installer.
export WINEPREFIX
WINEPREFIX="$(mktemp -d "${TMPDIR:-/tmp}/kavra-wine.XXXXXX")"
trap 'wineserver -k >/dev/null 2>&1 || true; rm -rf "$WINEPREFIX"' EXIT
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" WINEARCH=win64
unset DISPLAY WAYLAND_DISPLAY
# One Wine server for the whole run: a program started while the last one's
# server shuts down can lose its output.
wineserver -p
wineboot --init >/dev/null 2>&1 || true
prefix_ready=$SECONDS

# The suites: their fixtures and programs are reached through Wine's Z: drive.
export KAVRA_SOURCE_DIR="$root" KAVRA_BIN_DIR="$out/bin"
# Side by side, the slow suites in shards (file work is slow under Wine: the
# artwork mutation cases take some 30 s).
run_suite() {  # suite shard shards
  local filter="${skipped[$1]:-}"
  (cd "$out/bin" && GTEST_SHARD_INDEX=$2 GTEST_TOTAL_SHARDS=$3 wine "test_$1.exe" --gtest_brief=1 \
     ${filter:+--gtest_filter=-$filter} > "$out/test_$1.$2.log" 2>&1) || { tail -n 40 "$out/test_$1.$2.log" >&2; return 1; }
}
rm -f "$out"/test_*.log
pids=()
for suite in "${suites[@]}"; do
  shards=1
  case "$suite" in profile) shards=4 ;; checker|pack) shards=2 ;; esac
  for ((shard = 0; shard < shards; shard++)); do
    run_suite "$suite" "$shard" "$shards" & pids+=("$!:$suite")
  done
done
failed=()
for entry in "${pids[@]}"; do
  wait "${entry%%:*}" || failed+=("${entry#*:}")
done
[ ${#failed[@]} -eq 0 ] || { echo "windows.sh: suites failing under Wine: ${failed[*]}" >&2; exit 1; }

# The download: the two programs and their data, a README and the licence.
version="$(sed -n 's/^project(kavra_mod_studio VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)"
name="kavra-mod-cli-$version-windows-x86_64"
stage="$out/$name"
rm -rf "$stage" "$out/$name.zip"
mkdir -p "$stage"
cp "$out/package/bin/validate_mod.exe" "$out/package/bin/kavra-mod.exe" assets/baked.json "$stage/"
cp packaging/windows/README.txt "$stage/README.txt"
cp LICENSE "$stage/LICENSE.txt"
# Windows line ends for the texts a user opens in Notepad.
sed -i 's/$/\r/' "$stage/README.txt" "$stage/LICENSE.txt"

# End to end, with the download's own programs and no help from the environment.
unset KAVRA_SOURCE_DIR KAVRA_BIN_DIR KAVRA_DATA_DIR
check="$out/check"
rm -rf "$check"
mkdir -p "$check"
run_windows() { (cd "$stage" && wine "$@" 2>&1 | tr -d '\r'); }
# Packs checked: the same findings, word for word and in the same order (the
# suites above check every pack of the checker's own cases). The example as it
# stands (comments, which the game's format has not), formatted, and a pack
# with findings of several kinds, the formation names coming from baked.json.
cp assets/examples/example_pack.json "$check/example_pack.json"
"$linux/bin/kavra-mod" fmt assets/examples/example_pack.json -o "$check/example_formatted.json"
cat > "$check/findings.json" <<'PACK'
{"name": "Findings", "teams": [
  {"team_id": 1, "name": "Caf\u00e9 United", "formation": "0-0-10", "players": [{"name": "X9", "rating": 150}]},
  {"team_id": 1, "name": "Twice"}],
 "stadiums": [{"stadium_id": 3, "name": "Bad9"}]}
PACK
# A name outside every ANSI code page reaches the file system intact.
cp "$check/findings.json" "$check/Café € ⚽.json"
for pack in example_pack example_formatted findings "Café € ⚽"; do
  for options in "" "--json" "--strict"; do
    "$linux/bin/validate_mod" $options "$check/$pack.json" > "$check/linux.txt" 2>&1 || true
    run_windows ./validate_mod.exe $options "$check/$pack.json" > "$check/windows.txt" || true
    diff -u "$check/linux.txt" "$check/windows.txt"
  done
done
grep -q "0-0-10" "$check/linux.txt"
# fmt: byte for byte.
"$linux/bin/kavra-mod" fmt assets/examples/example_pack.json -o "$check/fmt-linux.json"
run_windows ./kavra-mod.exe fmt "$root/assets/examples/example_pack.json" -o "$check/fmt-windows.json"
cmp "$check/fmt-linux.json" "$check/fmt-windows.json"
run_windows ./kavra-mod.exe fmt "$check/Café € ⚽.json" -o "$check/fmt-windows ⚽.json"
"$linux/bin/kavra-mod" fmt "$check/Café € ⚽.json" -o "$check/fmt-linux ⚽.json"
cmp "$check/fmt-linux ⚽.json" "$check/fmt-windows ⚽.json"
# bake: the knowledge snapshot of the test port tree, byte for byte.
"$linux/bin/kavra-mod" bake --root tests/fixtures/port --out "$check/baked-linux.json" >/dev/null
run_windows ./kavra-mod.exe bake --root "$root/tests/fixtures/port" --out "$check/baked-windows.json" >/dev/null
cmp "$check/baked-linux.json" "$check/baked-windows.json"
# cartridge: the synthetic cartridge's stock teams, as on Linux.
"$linux/bin/synthetic-cartridge" "$check/synthetic.sfc" >/dev/null
"$linux/bin/kavra-mod" cartridge "$check/synthetic.sfc" > "$check/cartridge-linux.txt" 2>&1
run_windows ./kavra-mod.exe cartridge "$check/synthetic.sfc" > "$check/cartridge-windows.txt"
diff -u "$check/cartridge-linux.txt" "$check/cartridge-windows.txt"
grep -q . "$check/cartridge-linux.txt"

(cd "$out" && zip -qr "$name.zip" "$name")
echo "windows.sh: $out/$name.zip; built in $((built - started)) s, Wine prefix $((prefix_ready - built)) s," \
     "tests and checks $((SECONDS - prefix_ready)) s, $((SECONDS - started)) s in all"
