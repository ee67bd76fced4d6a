#!/usr/bin/env bash
# Installs what is missing, builds, and opens the bundled example pack.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -DKAVRA_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build build -j"$(nproc)"
if [ -x build/bin/kavra-mod-studio ]; then
  exec build/bin/kavra-mod-studio assets/examples/example_pack.json "$@"
fi
echo "run.sh: the editor build/bin/kavra-mod-studio was not built" >&2
exit 1
