#!/usr/bin/env bash
# A player sets a library's date with the keyboard alone, as a person would: Tab to the
# installed courses and Enter on the first (Beacon Point) opens its course window; Enter on its
# first library (Harbour Boats, a dated one) opens the date changer; the date and time are typed
# box after box, Tab between them, each box's placeholder giving way to what is typed; Enter
# presses Change Date, and Enter again dismisses "Date changed". The library's file must then
# bear the date and time typed.
# Usage: date_by_keyboard.sh PROGRAM FWX-MAKE-PREFIX
set -euo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/../support/as_player.sh"
program="$(realpath "$1")"
make_prefix="$(realpath "$2")"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

prefix="$work/prefix"
"$make_prefix" demo "$prefix" --player Tester >/dev/null
library="$prefix/drive_c/Golf3/Libs/boats.lib"
[ -f "$library" ] || { echo "the demo prefix has no $library" >&2; exit 1; }
main="Tarvesk's Fairwaydex V4.0"

cat > "$work/session.sh" <<SESSION
#!/usr/bin/env bash
set -u
export HOME="$work" WINEPREFIX="$prefix" TZ=UTC
export QT_LOGGING_RULES="fairwaydex.prefixes.info=true" FWX_PROGRAM_LOG="$work/program.log"
unset XDG_CONFIG_HOME QT_QPA_PLATFORM QT_QPA_PLATFORMTHEME
cd "$here"
"$program" 2>"$work/program.log" &
pid=\$!
step() { /usr/bin/python3 type_keys.py "\$@" || { echo "step failed: \$*" >&2; kill \$pid; exit 90; }; }
# The name box has the keyboard: Tab reaches the installed courses, Down and Up select the first.
step "$main" 30 - Tab Down Up Return --after "shown: $main"
# The course window's list has the keyboard: Down and Up select its first library.
step "Course Libraries" 30 - Down Up Return
step "Tarvesk's Date Changer." 30 - =25 Tab =12 Tab =2023 Tab =18 Tab =30 Tab =05 Return
step "Tarvesk's Fairwaydex" 30 - Return
# The course window, then the main window closed by their frames; a window still held open over
# them (a date changer that took no date) keeps them open, and the program is ended below.
/usr/bin/python3 close_window.py "Course Libraries" 30 || { kill \$pid; exit 91; }
/usr/bin/python3 close_window.py "$main" 30 || { kill \$pid; exit 92; }
for _ in \$(seq 1 100); do kill -0 \$pid 2>/dev/null || break; sleep 0.1; done
if kill -0 \$pid 2>/dev/null; then echo "the program did not end after its windows closed" >&2; kill \$pid; exit 94; fi
wait \$pid || { echo "the program ended with status \$?" >&2; exit 93; }
SESSION
chmod +x "$work/session.sh"
status=0
"$here/under_xvfb.sh" "$work/session.sh" || status=$?

expected="$(TZ=UTC date -d '2023-12-25 18:30:05' +%s)"
written="$(stat -c %Y "$library")"
[ "$written" = "$expected" ] || {
  echo "FAILED: the library's file bears $(TZ=UTC date -d "@$written"), not 25/12/2023 18:30:05" >&2
  cat "$work/program.log" >&2
  exit 1
}
[ "$status" = 0 ] || { cat "$work/program.log" >&2; exit 1; }
echo "the date typed by keyboard alone, from the main window through the course window into the date changer,"
echo "is the library file's date"
