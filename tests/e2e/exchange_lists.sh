#!/usr/bin/env bash
# A player receives two friends' course lists in the downloads folder, imports both with
# File > Import Received Lists..., puts the friends in the game with <<ADD and opens
# Game > Who Lacks What..., all by keyboard as a person would. The lists must be stored byte
# for byte in the list folder with the received files' dates, and the window must open (a
# screenshot of it is left behind).
# Then Game > Library Check... is opened on the same prefix and closed.
# Usage: exchange_lists.sh PROGRAM FWX-MAKE-PREFIX [SCREENSHOT-FOLDER]
set -euo pipefail
# As a player runs it: without root's power to pass over file permissions.
. "$(dirname "${BASH_SOURCE[0]}")/../support/as_player.sh"
program="$(realpath "$1")"
make_prefix="$(realpath "$2")"
screenshots="${3:-}"
lacks_shot=-
check_shot=-
if [ -n "$screenshots" ]; then
  lacks_shot="$(realpath -m "$screenshots/who-lacks-what.png")"
  check_shot="$(realpath -m "$screenshots/library-check.png")"
fi
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

home="$work/home"
prefix="$work/prefix"
"$make_prefix" demo "$prefix" --player Tester >/dev/null
downloads="$home/Downloads"
mkdir -p "$downloads"
printf 'Alpine Meadows\r\nBrook Hollow\r\nCedar Ridge\r\nDune Links\r\n' >"$downloads/Alice.Course.List.csv"
printf 'Alpine Meadows\r\nCedar Ridge\r\nEagle Bluff\r\n' >"$downloads/Bob.Course.List.csv"
# Made by the friends days before they arrive: the stored lists keep these dates.
touch -d '2026-11-20 18:30:00' "$downloads/Alice.Course.List.csv"
touch -d '2026-11-27 21:05:00' "$downloads/Bob.Course.List.csv"
main="Tarvesk's Fairwaydex V4.0"

cat > "$work/session.sh" <<SESSION
#!/usr/bin/env bash
set -u
export HOME="$home" WINEPREFIX="$prefix"
unset XDG_CONFIG_HOME XDG_DOWNLOAD_DIR QT_QPA_PLATFORM QT_QPA_PLATFORMTHEME
cd "$here"
"$program" 2>"$work/program.log" &
pid=\$!
step() { /usr/bin/python3 type_keys.py "\$@" || { echo "step failed: \$*" >&2; kill \$pid; exit 90; }; }
# File > Import Received Lists..., both files chosen in the downloads folder the dialog opens in.
step "$main" 30 - Alt_L+f i
step "Import Received Lists" 30 - '="Alice.Course.List.csv" "Bob.Course.List.csv"' Return
# The summary of the import, read and dismissed.
step "Tarvesk's Fairwaydex" 30 - Return
# Lists Stored now begins with Alice and Bob: both go into the game with <<ADD. The name box
# has the keyboard; five Tabs reach Lists Stored (whose first row is then current but not yet
# selected: Down and Up select it), two more <<ADD.
step "$main" 30 - Tab Tab Tab Tab Tab Down Up Tab Tab space Shift_L+Tab Shift_L+Tab Down Tab Tab space
# Game > Who Lacks What...
step "$main" 30 - Alt_L+g w
step "Who Lacks What" 30 "$lacks_shot"
/usr/bin/python3 close_window.py "Who Lacks What" 30 || { kill \$pid; exit 91; }
# Game > Library Check... over the demo prefix's courses.
step "$main" 30 - Alt_L+g l
step "Library Check" 30 "$check_shot"
/usr/bin/python3 close_window.py "Library Check" 30 || { kill \$pid; exit 94; }
/usr/bin/python3 close_window.py "$main" 30 || { kill \$pid; exit 92; }
wait \$pid || { echo "the program ended with status \$?" >&2; exit 93; }
SESSION
chmod +x "$work/session.sh"
"$here/under_xvfb.sh" "$work/session.sh" || { cat "$work/program.log" >&2; exit 1; }

fail() { echo "FAILED: $*" >&2; cat "$work/program.log" >&2; exit 1; }
lists="$prefix/drive_c/Tarvesk PGA List"
for player in Alice Bob; do
  cmp -s "$downloads/$player.Course.List.csv" "$lists/$player.Course.List.csv" ||
    fail "the list of $player was not stored byte for byte"
  [ "$(stat -c %Y "$downloads/$player.Course.List.csv")" = "$(stat -c %Y "$lists/$player.Course.List.csv")" ] ||
    fail "the stored list of $player does not bear the date of the received file"
done
echo "both received lists were imported by the File menu and stored unchanged, with their own dates; Who Lacks What"
echo "opened for them;"
echo "Library Check opened and closed"
