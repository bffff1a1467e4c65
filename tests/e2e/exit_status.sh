#!/usr/bin/env bash
# The manual page's EXIT STATUS against the built program: every status the page lists is one the
# program ends with, for the cases the page names (--help, --version, a wrong option, a prefix
# named by --prefix or WINEPREFIX that is not a Wine prefix), and it ends with no other.
# Usage: exit_status.sh PROGRAM MANUAL_PAGE
set -euo pipefail
# As a player runs it: without root's power to pass over file permissions.
. "$(dirname "${BASH_SOURCE[0]}")/../support/as_player.sh"
program="$1"
manual="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/home" "$work/empty"

# The ".B <n>" tags of the EXIT STATUS section.
listed="$(sed -n '/^\.SH EXIT STATUS/,/^\.SH SEE/p' "$manual" | sed -n 's/^\.B \([0-9][0-9]*\)$/\1/p' | sort -u | xargs)"
seen=()
expect() {
  local want="$1"
  shift
  local got=0
  env -u WINEPREFIX HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" QT_QPA_PLATFORM=offscreen \
    timeout 60 "$@" >/dev/null 2>&1 || got=$?
  if [ "$got" != "$want" ]; then
    echo "exit_status: '$*' ended with status $got, not $want" >&2
    exit 1
  fi
  seen+=("$want")
}
expect 0 "$program" --help
expect 0 "$program" --version
expect 2 "$program" --colour
expect 2 "$program" --prefix
expect 2 "$program" --prefix "$work/missing"
expect 2 "$program" --prefix "$work/empty"
expect 2 env WINEPREFIX="$work/empty" "$program"

found="$(printf '%s\n' "${seen[@]}" | sort -u | xargs)"
if [ "$found" != "$listed" ]; then
  echo "exit_status: the manual page lists the statuses '$listed', the program ends with '$found'" >&2
  exit 1
fi
echo "exit_status: the manual page's statuses ($listed) are the program's"
