#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Draws the hicolor PNG icons from the SVG (needs rsvg-convert, Debian package
# librsvg2-bin). The PNGs are kept in the repository, so building needs no SVG
# renderer; run this after changing the SVG and commit what it writes.
set -euo pipefail
cd "$(dirname "$0")/icons/hicolor"
id=org.kavra.ModStudio
for size in 16 24 32 48 64 128 256; do
  mkdir -p "${size}x${size}/apps"
  rsvg-convert -w "$size" -h "$size" "scalable/apps/$id.svg" -o "${size}x${size}/apps/$id.png"
done
