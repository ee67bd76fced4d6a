#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the studio under Xvfb with openbox and the accessibility bus, on a
# pack with a team, a player and a stadium, and walks every pane with
# scripts/screen_reader_walk.py (python3-pyatspi, at-spi2-core, dbus-x11,
# xvfb and openbox from apt). Not run by CI. Usage:
#   scripts/screen-reader-walk.sh [BUILD_FOLDER]   (default: build)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$here/build}
studio_bin=$build/bin/kavra-mod-studio
work=$(mktemp -d)
chmod 700 "$work"
pids=()
finish() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap finish EXIT
cat >"$work/pack.json" <<'PACK'
{"name": "Walk", "stadium_count": 10,
 "teams": [{"new_team": true, "name": "Ulmstad", "plate_name": "ULMSTAD", "formation": "4-4-2",
            "players": [{"name": "ROBERTS", "shirt_number": 9, "position": "MF"}]}],
 "stadiums": [{"stadium_id": 8, "name": "Ulm Park"}]}
PACK
display=:$((90 + RANDOM % 9))
Xvfb "$display" -screen 0 1600x1000x24 -nolisten tcp &
pids+=($!)
export DISPLAY=$display
sleep 1
eval "$(dbus-launch --sh-syntax)"
pids+=("$DBUS_SESSION_BUS_PID")
/usr/libexec/at-spi-bus-launcher --launch-immediately &
pids+=($!)
openbox &
pids+=($!)
sleep 1
export HOME=$work
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 "$studio_bin" "$work/pack.json" &
pids+=($!)
sleep 4
/usr/bin/python3 "$here/scripts/screen_reader_walk.py"
