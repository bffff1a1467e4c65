#!/usr/bin/env bash
# A second copy of the program started while one runs (as "Open with" on a received list starts
# one) opens its main window beside the first's, a step down and to the right, not exactly over
# it, as the X server has the two windows; each copy then closes and ends with status 0.
# Usage: second_copy.sh PROGRAM FWX-MAKE-PREFIX
set -euo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/../support/as_player.sh"
program="$(realpath "$1")"
make_prefix="$(realpath "$2")"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
"$make_prefix" demo "$work/prefix" --player Tester >/dev/null
mkdir -p "$work/home"

cat >"$work/session.sh" <<SESSION
#!/usr/bin/env bash
set -u
export HOME="$work/home" WINEPREFIX="$work/prefix" QT_LOGGING_RULES="fairwaydex.prefixes.info=true"
unset QT_QPA_PLATFORM XDG_CONFIG_HOME
cd "$here"
# Starts a copy (its log in \$1) and waits, at most 60 s, until it says its main window is up.
start_copy() {
  "$program" 2>"\$1" &
  for _ in \$(seq 1 600); do
    grep -qF "shown: Tarvesk's Fairwaydex V4.0" "\$1" && return 0
    sleep 0.1
  done
  return 1
}
start_copy "$work/first.log" || exit 90
first=\$!
start_copy "$work/second.log" || { kill \$first; exit 91; }
second=\$!
echo "\$first \$second" >"$work/pids"
/usr/bin/python3 window_places.py "Tarvesk's Fairwaydex V4.0" 2 30 >"$work/places" ||
  { kill \$first \$second; exit 92; }
# Closed as a person closes them: the top one first, then the other.
/usr/bin/python3 close_window.py "Tarvesk's Fairwaydex V4.0" 30 || { kill \$first \$second; exit 93; }
/usr/bin/python3 close_window.py "Tarvesk's Fairwaydex V4.0" 30 || { kill \$first \$second; exit 94; }
wait \$first || exit 95
wait \$second || exit 96
SESSION
chmod +x "$work/session.sh"
fail() {
  echo "FAILED: $*" >&2
  for copy in first second; do
    [ ! -e "$work/$copy.log" ] || { echo "--- the $copy copy's log:" >&2; cat "$work/$copy.log" >&2; }
  done
  exit 1
}
"$here/under_xvfb.sh" "$work/session.sh" || fail "the session ended with status $? (see session.sh's exit codes)"

read -r first second <"$work/pids"
place_of() { awk -v pid="$1" '$1 == pid { print $2, $3, $4, $5 }' "$work/places"; }
read -r x1 y1 w1 h1 <<<"$(place_of "$first")" || fail "no window of the first copy: $(cat "$work/places")"
read -r x2 y2 w2 h2 <<<"$(place_of "$second")" || fail "no window of the second copy: $(cat "$work/places")"
[ "$((x2 - x1)) $((y2 - y1))" = "32 32" ] && [ "$w1 $h1" = "$w2 $h2" ] ||
  fail "the second copy's main window is at $x2,$y2 ${w2}x$h2, the first's at $x1,$y1 ${w1}x$h1: not a step beside it"
echo "the second copy opened its main window a step down and to the right of the first's; both ended"
