#!/usr/bin/env bash
# Runs a command with a fresh Wine prefix of its own in $WINEPREFIX, and removes the prefix
# afterwards (its Wine processes ended first). Wine keeps to the prefix: its home is a folder
# of the prefix's own, so no link to the host's Desktop or Documents is made.
# With --game-keys, the game's keys are first imported into the prefix's 32-bit view the way the
# game's installer leaves them (the core tests read them back: FWX_GAME_KEYS_IMPORTED=1).
# Usage: fresh_prefix.sh [--game-keys] COMMAND [ARG...]
set -euo pipefail
# Wine and the program run as for a player: without root's power to pass over file permissions.
. "$(dirname "${BASH_SOURCE[0]}")/../support/as_player.sh"
keys=false
if [ "${1:-}" = "--game-keys" ]; then
  keys=true
  shift
fi
work="$(mktemp -d)"
export WINEPREFIX="$work/prefix"
export HOME="$work/home"
mkdir -p "$HOME"
export WINEDEBUG="${WINEDEBUG:--all}"
export WINEDLLOVERRIDES="mscoree,mshtml="  # no prompts to install Mono or Gecko
cleanup() {
  wineserver -k 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
timeout 600 wine wineboot --init >/dev/null 2>&1 || { echo "fresh_prefix: wineboot failed" >&2; exit 1; }

if $keys; then
  # Each library's "Filename" before its "Name", a name outside ASCII, a quoted name, a key
  # that only holds another key: as the game's installer writes them.
  {
    iconv -f UTF-8 -t WINDOWS-1252 | sed 's/$/\r/'
  } >"$WINEPREFIX/drive_c/game-keys.reg" <<'KEYS'
REGEDIT4

[HKEY_LOCAL_MACHINE\SOFTWARE\Sierra on-line\PGAGOLF\3.0\Libraries\Harbour Town]
"Filename"="C:\\Golf3\\Libs\\Harbour.lib"
"Name"="Harbour Town"

[HKEY_LOCAL_MACHINE\SOFTWARE\Sierra on-line\PGAGOLF\3.0\Libraries\Café Objects]
"Filename"="C:\\Golf3\\Libs\\Café.lib"
"Name"="Café \"Objects\""
"Version"=dword:00000003

[HKEY_LOCAL_MACHINE\SOFTWARE\Sierra on-line\PGAGOLF\3.0\Libraries\alpine]
"Name"="Alpine"

[HKEY_LOCAL_MACHINE\SOFTWARE\Sierra on-line\PGAGOLF\3.0\Libraries\Extra Packs\Dune Pack]
"Filename"="C:\\Golf3\\Libs\\Dune.lib"
"Name"="Dune Pack"

[HKEY_LOCAL_MACHINE\SOFTWARE\Sierra on-line\PGAGOLF\3.0\Courses\Pebble Cove]
"Filename"="C:\\Golf3\\Courses\\Pebble Cove.crs"
"Name"="Pebble Cove"
"Holes"=dword:00000012

KEYS
  wine reg import 'C:\game-keys.reg' /reg:32 >/dev/null 2>&1 || { echo "fresh_prefix: the keys were not imported" >&2; exit 1; }
  export FWX_GAME_KEYS_IMPORTED=1
fi

status=0
"$@" || status=$?
exit "$status"
