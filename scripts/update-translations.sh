#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the translation template translations/kavra-mod-studio.ts from the
# editor's sources with lupdate (Debian's qt6-l10n-tools), then writes every
# translation translations/kavra-mod-studio_<locale>.ts again from the
# template and its table translations/tables/<locale>.tsv
# (scripts/translations.py, which lists the texts a table still lacks).
# With --check it changes nothing and fails when the committed template is
# not what lupdate makes of today's sources, or a translation not what its
# table makes (the ctest translations_current; without python3 that second
# half is left out, with a note).
# No source locations are kept, so moving a line changes nothing.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
LUPDATE="${LUPDATE:-$(command -v lupdate || echo /usr/lib/qt6/bin/lupdate)}"
template="$root/translations/kavra-mod-studio.ts"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# lupdate names files relative to the .ts; without locations it names none.
extract() {
  "$LUPDATE" -silent -locations none -no-obsolete -no-ui-lines -extensions cpp,hpp "$root/src/app" -ts "$1"
}

extract "$work/kavra-mod-studio.ts"
if [ "${1:-}" = "--check" ]; then
  if ! diff -u "$template" "$work/kavra-mod-studio.ts"; then
    echo "translations/kavra-mod-studio.ts is not current: run scripts/update-translations.sh and commit it" >&2
    exit 1
  fi
  if command -v python3 >/dev/null; then
    python3 "$root/scripts/translations.py" --check
  else
    echo "note: no python3, so the translations were not compared with their tables" >&2
  fi
  exit 0
fi
cp "$work/kavra-mod-studio.ts" "$template"
python3 "$root/scripts/translations.py"
