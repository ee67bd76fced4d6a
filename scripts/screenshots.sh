#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Remakes the pictures of the editor in docs/ that the README and the user's
# manual (docs/manual.md) show, with the editor itself: the example pack with
# the synthetic cartridge, editable artwork made for its authored stadium,
# drawn headless at the window's default size (tests/app/make_screenshots.cpp
# says which pictures).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -DKAVRA_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build build -j"$(nproc)" --target make-screenshots kavra-mod synthetic-cartridge
work="$(mktemp -d "${TMPDIR:-/tmp}/kavra-screenshots.XXXXXX")"
trap 'rm -rf "$work"' EXIT
build/bin/synthetic-cartridge "$work/synthetic.sfc" >/dev/null
# The pack in a folder of the game's mods/, as the tile browser's picture shows.
pack="$work/mods/harbour-league/pack.json"
mkdir -p "$(dirname "$pack")"
build/bin/kavra-mod fmt assets/examples/example_pack.json -o "$pack"
build/bin/kavra-mod artwork create "$pack" 1 "$work/synthetic.sfc" >/dev/null
QT_QPA_PLATFORM=offscreen build/bin/make-screenshots "$pack" "$work/synthetic.sfc" docs
