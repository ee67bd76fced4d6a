#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Remakes the README's pictures of the editor, docs/team-pane.png and
# docs/stadium-pane.png, with the editor itself: the example pack with the
# synthetic cartridge, editable artwork made for its authored stadium, drawn
# headless.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -DKAVRA_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build build -j"$(nproc)" --target make-screenshots kavra-mod synthetic-cartridge
work="$(mktemp -d "${TMPDIR:-/tmp}/kavra-screenshots.XXXXXX")"
trap 'rm -rf "$work"' EXIT
build/bin/synthetic-cartridge "$work/synthetic.sfc" >/dev/null
build/bin/kavra-mod fmt assets/examples/example_pack.json -o "$work/pack.json"
build/bin/kavra-mod artwork create "$work/pack.json" 1 "$work/synthetic.sfc" >/dev/null
QT_QPA_PLATFORM=offscreen build/bin/make-screenshots "$work/pack.json" "$work/synthetic.sfc" docs
