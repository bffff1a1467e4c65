#!/usr/bin/env bash
# Starts the program as a new user would, with no prefix given, in a home that holds two
# launcher prefixes with the game (one Lutris-like, one Bottles-like): the chooser must list
# both with their courses and libraries; choosing the Bottles one must open it (its own course
# list written there, nothing written in the other) and remember it for the next start. At
# that start the File menu's entry asks again, and the Lutris prefix chosen there is opened.
# Usage: choose_prefix.sh PROGRAM FWX-MAKE-PREFIX [SCREENSHOT.png]
set -euo pipefail
# As a player runs it: without root's power to pass over file permissions.
. "$(dirname "${BASH_SOURCE[0]}")/../support/as_player.sh"
program="$(realpath "$1")"
make_prefix="$(realpath "$2")"
screenshot="${3:--}"
[ "$screenshot" = "-" ] || screenshot="$(realpath -m "$screenshot")"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

home="$work/home"
"$make_prefix" launcher "$home" lutris pga-golf --courses 7 --libraries 3 --player Tester >/dev/null
"$make_prefix" launcher "$home" bottles Golf --courses 4 --libraries 2 --player Tester >/dev/null
lutris="$home/Games/pga-golf"
bottles="$home/.local/share/bottles/bottles/Golf"

cat > "$work/session.sh" <<SESSION
#!/usr/bin/env bash
set -u
export HOME="$home"
unset WINEPREFIX XDG_CONFIG_HOME QT_QPA_PLATFORM
export QT_LOGGING_RULES="fairwaydex.prefixes.info=true"
cd "$here"

# First start: the chooser, Bottles chosen (the second row) with the keyboard. Each step waits
# for the program to say that the window it acts on is up (its log: "shown: ...").
export FWX_PROGRAM_LOG="$work/first.log"
"$program" 2>"$work/first.log" &
pid=\$!
/usr/bin/python3 type_keys.py "Choose the Game's Wine Prefix" 30 "$screenshot" Down Return \
  --after "shown: Choose the Game's Wine Prefix" || { kill \$pid; exit 90; }
/usr/bin/python3 close_window.py "Tarvesk's Fairwaydex V4.0" 30 \
  --after "shown: Tarvesk's Fairwaydex V4.0 | Wine prefix: $bottles (Bottles)" || { kill \$pid; exit 91; }
wait \$pid || { echo "the program ended with status \$?" >&2; exit 92; }
[ -e "$lutris/drive_c/Tarvesk PGA List/Tester.Course.List.csv" ] && echo present >"$work/lutris-list-after-first-start" ||
  echo absent >"$work/lutris-list-after-first-start"

# Second start: the remembered prefix opens at once; File, Choose Game Prefix asks again with
# the prefix open (Bottles) preselected, and the first row (Lutris, Home) is opened in its
# place. The main window is made anew for it: the close goes to the new one, which the log
# names with its prefix.
export FWX_PROGRAM_LOG="$work/second.log"
"$program" 2>"$work/second.log" &
pid=\$!
/usr/bin/python3 type_keys.py "Tarvesk's Fairwaydex V4.0" 30 - Alt_L+f p \
  --after "shown: Tarvesk's Fairwaydex V4.0 | Wine prefix: $bottles (Bottles)" || { kill \$pid; exit 93; }
/usr/bin/python3 type_keys.py "Choose the Game's Wine Prefix" 30 - Home Return \
  --after "shown: Choose the Game's Wine Prefix" || { kill \$pid; exit 94; }
/usr/bin/python3 close_window.py "Tarvesk's Fairwaydex V4.0" 30 \
  --after "shown: Tarvesk's Fairwaydex V4.0 | Wine prefix: $lutris (Lutris)" || { kill \$pid; exit 95; }
wait \$pid || { echo "the program ended with status \$?" >&2; exit 96; }
SESSION
chmod +x "$work/session.sh"
fail() {
  echo "FAILED: $*" >&2
  for start in first second; do
    [ ! -e "$work/$start.log" ] || { echo "--- the program's log at the $start start:" >&2; cat "$work/$start.log" >&2; }
  done
  exit 1
}
"$here/under_xvfb.sh" "$work/session.sh" || fail "the session ended with status $? (see session.sh's exit codes)"

grep -qxF "fairwaydex.prefixes: chooser: Lutris | 7 courses | 3 libraries | $lutris" "$work/first.log" ||
  fail "the chooser did not list the Lutris prefix with 7 courses and 3 libraries"
grep -qxF "fairwaydex.prefixes: chooser: Bottles | 4 courses | 2 libraries | $bottles" "$work/first.log" ||
  fail "the chooser did not list the Bottles prefix with 4 courses and 2 libraries"
[ "$(grep -c "chooser:" "$work/first.log")" -eq 2 ] || fail "the chooser listed other prefixes too"
grep -qxF "fairwaydex.prefixes: opening Wine prefix: $bottles (Bottles)" "$work/first.log" ||
  fail "the program did not open the chosen Bottles prefix"

own="$bottles/drive_c/Tarvesk PGA List/Tester.Course.List.csv"
expected="$(printf 'Golf Course %s\r\n' 1 2 3 4 | sort)"
[ "$(sort "$own")" = "$expected" ] || fail "the Bottles prefix's own course list is not its 4 courses: $(cat -A "$own")"
[ "$(sed -n 1p "$work/lutris-list-after-first-start")" = "absent" ] || fail "a course list was written in the Lutris prefix"
[ "$(grep -m1 "opening" "$work/second.log")" = "fairwaydex.prefixes: opening Wine prefix: $bottles (Bottles)" ] ||
  fail "the second start did not open the remembered prefix"
[ "$(grep -c "opening" "$work/second.log")" -eq 2 ] && [ "$(grep -c "chooser:" "$work/second.log")" -eq 2 ] ||
  fail "the second start did not open once at start and ask once from the menu"
grep -qxF "fairwaydex.prefixes: opening Wine prefix: $lutris (Lutris)" "$work/second.log" ||
  fail "the prefix chosen from the menu was not opened"
expected="$(printf 'pga-golf Course %s\r\n' 1 2 3 4 5 6 7 | sort)"
[ "$(sort "$lutris/drive_c/Tarvesk PGA List/Tester.Course.List.csv")" = "$expected" ] ||
  fail "the Lutris prefix's own course list is not its 7 courses"
grep -qxF "path=$lutris" "$home/.config/fairwaydex/fairwaydex.conf" || fail "the menu's choice was not remembered"
echo "the chooser listed both prefixes with their counts; the chosen one was opened, written and remembered;"
echo "the File menu asked again and opened the other"
