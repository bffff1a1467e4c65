#!/usr/bin/env bash
# The program on a desktop with a window manager (openbox on Xvfb), as a player works with it:
# each window opened from another is transient for its opener as the X server has it, stays
# above it when the opener's title bar is clicked, and takes the keyboard then; each window
# that closes gives the active window and the focus back to its opener; a note raised while a
# window loads opens over that window (window_system.py).
# Usage: window_system.sh PROGRAM FWX-MAKE-PREFIX
set -euo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/../support/as_player.sh"
program="$(realpath "$1")"
make_prefix="$(realpath "$2")"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

"$make_prefix" demo "$work/prefix" --player Tester >/dev/null
# A library of Cape Wrath "North" Links whose file is gone: the course window's load says so.
rm "$work/prefix/drive_c/Golf3/Libs/lighthse.lib"
mkdir -p "$work/home"

cat >"$work/session.sh" <<SESSION
#!/usr/bin/env bash
set -u
export HOME="$work/home" WINEPREFIX="$work/prefix" TZ=UTC
unset XDG_CONFIG_HOME QT_QPA_PLATFORM QT_QPA_PLATFORMTHEME
cd "$here"
# The window manager with its stock settings (click to focus, new windows focused).
openbox --sm-disable 2>"$work/openbox.log" &
manager=\$!
# The program's windows are mapped once the window manager manages the screen, as on a desktop.
/usr/bin/python3 window_system.py --window-manager || { kill \$manager; exit 90; }
"$program" 2>"$work/program.log" &
pid=\$!
status=0
/usr/bin/python3 window_system.py \$pid || status=\$?
if [ \$status -ne 0 ]; then
  if kill -0 \$pid 2>/dev/null; then
    echo "the program still ran; the windows on the screen:" >&2
    xwininfo -root -tree | grep -F '"' >&2
    kill \$pid
  else
    wait \$pid
    echo "the program had ended with status \$?" >&2
  fi
else
  for _ in \$(seq 1 300); do kill -0 \$pid 2>/dev/null || break; sleep 0.1; done
  if kill -0 \$pid 2>/dev/null; then echo "the program did not end at File > Quit" >&2; kill \$pid; status=94; fi
  wait \$pid || { echo "the program ended with status \$?" >&2; status=93; }
fi
kill \$manager 2>/dev/null
wait \$manager 2>/dev/null
exit \$status
SESSION
chmod +x "$work/session.sh"
status=0
"$here/under_xvfb.sh" "$work/session.sh" || status=$?
if [ "$status" -ne 0 ]; then
  echo "--- the program's messages:" >&2
  cat "$work/program.log" >&2
  exit 1
fi
echo "under openbox, every window opened from another stayed with its opener and the keyboard went where a player expects"
