#!/usr/bin/env bash
# Runs a command on a virtual X display of its own, with a session bus of its own as a desktop
# session has, and ends both afterwards.
# Usage: under_xvfb.sh COMMAND [ARG...]
# Without a session bus, Qt's accessibility bridge has D-Bus start one for the X display
# (autolaunch), which forks the program while its threads run: under AddressSanitizer the fork
# can take a lock another thread holds, and the program then waits for ever before its first
# window.
# Xvfb writes its display number to -displayfd once it takes connections, so nothing is left
# to a race: xvfb-run's start-up signal can arrive before it waits for it on a busy machine,
# and it then waits for ever.
set -euo pipefail
# What runs on the display runs as a player's program: without root's power to pass over file
# permissions, whoever calls this.
. "$(dirname "${BASH_SOURCE[0]}")/../support/as_player.sh"
work="$(mktemp -d)"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
server=$!
trap 'kill "$server" 2>/dev/null; wait "$server" 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 1 300); do
  grep -q '^[0-9][0-9]*$' "$work/display" 2>/dev/null && break
  kill -0 "$server" 2>/dev/null || { cat "$work/xvfb.log" >&2; echo "under_xvfb: Xvfb did not start" >&2; exit 1; }
  sleep 0.1
done
grep -q '^[0-9][0-9]*$' "$work/display" || { echo "under_xvfb: Xvfb gave no display in 30 s" >&2; exit 1; }
status=0
DISPLAY=":$(cat "$work/display")" dbus-run-session -- "$@" || status=$?
exit "$status"
