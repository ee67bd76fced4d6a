#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that each program's manual page is in step with the program:
#   bash check-man-pages.sh VERSION MANDIR PROGRAM...
# MANDIR holds PROGRAM.1 or PROGRAM.1.gz for each PROGRAM (a path to the
# program). For each: `PROGRAM --version` exits 0 and names VERSION, the page's
# title line names VERSION, the options the page lists are the options
# `PROGRAM --help` lists, and (for programs with subcommands) so are the
# subcommands. The editor must answer both without a display.
set -euo pipefail
[ $# -ge 3 ] || { echo "usage: $0 VERSION MANDIR PROGRAM..." >&2; exit 2; }
version="$1"
mandir="$2"
shift 2
failed=0
fail() { echo "check-man-pages: $*" >&2; failed=1; }

# The page as plain text: font changes dropped, \- turned into -, without the
# EXAMPLES section (its commands may use other programs' options).
page_text() {
  local page="$1"
  { if [[ "$page" == *.gz ]]; then gzip -dc "$page"; else cat "$page"; fi; } \
    | sed -e 's/\\f[BIRP]//g' -e 's/\\-/-/g' | awk '/^\.SH/ { examples = ($2 == "EXAMPLES") } !examples'
}
# Every option word (-x, --word) in a text, one a line, sorted and unique.
options_in() { grep -oE '(^|[][ |,(])--?[A-Za-z][A-Za-z0-9-]*' | sed -E 's/^[][ |,(]//' | sort -u; }
# The first words of the items of the page's SUBCOMMANDS section.
page_subcommands() {
  awk '/^\.SH/ { in_section = ($2 == "SUBCOMMANDS") } in_section && tag { sub(/^\.[A-Z]+ /, ""); gsub(/"/, ""); split($0, w, " "); print w[1] } { tag = ($0 == ".TP") }' | sort -u
}
# The subcommands --help lists: the first words of the lines under "Subcommands:".
help_subcommands() { awk '/^[A-Za-z].*:$/ { in_list = ($0 == "Subcommands:"); next } in_list && /^  [a-z]/ { print $1 }' | sort -u; }

for program in "$@"; do
  name="$(basename "$program")"
  page="$mandir/$name.1"
  [ -f "$page" ] || page="$page.gz"
  [ -f "$page" ] || { fail "$name: no manual page in $mandir"; continue; }

  # Neither answer needs a display.
  version_out="$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" --version)" \
    || fail "$name --version failed"
  [ "$(head -n 1 <<<"$version_out")" = "$name (KAVRA Mod Studio) $version" ] \
    || fail "$name --version says '$(head -n 1 <<<"$version_out")', not '$name (KAVRA Mod Studio) $version'"
  help_out="$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" --help)" || fail "$name --help failed"

  text="$(page_text "$page")"
  grep -E "^\.TH .*\"KAVRA Mod Studio $version\"" <<<"$text" >/dev/null \
    || fail "$name: the page's title line does not name version $version"
  differ="$(diff <(options_in <<<"$help_out") <(options_in <<<"$text"))" \
    || fail "$name: options of --help (<) and of the manual page (>) differ:"$'\n'"$differ"
  if grep -q '^Subcommands:$' <<<"$help_out"; then
    differ="$(diff <(help_subcommands <<<"$help_out") <(page_subcommands <<<"$text"))" \
      || fail "$name: subcommands of --help (<) and of the manual page (>) differ:"$'\n'"$differ"
  fi
done
[ "$failed" -eq 0 ] && echo "check-man-pages: $# programs in step with their manual pages"
exit "$failed"
