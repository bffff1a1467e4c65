#!/usr/bin/env bash
# The Windows program as a player gets it, under Wine on Xvfb: unpacked from the portable zip
# ("zip") or installed silently by the installer ("installer", /S), in a fresh Wine prefix
# whose registry holds the game's keys in the 32-bit view as the game's installer leaves them,
# with the demo's course and library files on its drives. windows_session.py then works
# through a first session: the name prompt answered by keyboard, the main window's lists and a
# course window's entries read and checked (screenshots of both windows are left in
# SCREENSHOT-FOLDER), the program ended. The own course list must be written byte for byte
# as expected. The installed program is then uninstalled silently: what was installed goes,
# the player's files stay; an installer or uninstaller started while the program runs asks to
# close it first and, run silently, changes nothing.
# Two more modes run the zip's program where a player trips: "zip-readonly" unpacks it into a
# folder the player cannot write to (the player's files go to the profile, told once, naming the
# real folder), "nogame" in a Windows without the game's keys (told first, no own list written).
# Runs with an ordinary user's file permissions, also as root (support/as_player.sh).
# $FWX_WINE_LOG_PIXELS, when set, is Wine's screen resolution in dots per inch (96, 192).
# With WINDOW-PROBE (fwx-window-probe.exe of the same build), the course window is also checked
# as Windows has it: owned by the main window (no taskbar button of its own), in the foreground
# after a click on the held main window, and the main window in the foreground once it closes.
# Usage: windows_program.sh zip|installer|zip-readonly|nogame ARTEFACT FWX-MAKE-PREFIX EXPECTED.json
#                           SCREENSHOT-FOLDER [WINDOW-PROBE]
set -euo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/../support/as_player.sh"
mode="$1"
artefact="$(realpath "$2")"
make_prefix="$(realpath "$3")"
expected="$(realpath "$4")"
screenshots="$(realpath -m "$5")"
probe="${6:+$(realpath "$6")}"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
case "$mode" in zip | installer | zip-readonly | nogame) ;; *) echo "usage: $0 zip|installer|zip-readonly|nogame ARTEFACT ..." >&2; exit 2 ;; esac
mkdir -p "$screenshots"
work="$(mktemp -d)"
# The read-only mode leaves folders the player may not write into: made writable again to go.
trap 'chmod -R u+w "$work" 2>/dev/null; rm -rf "$work"' EXIT

# The demo prefix's game: its files are copied onto the Wine prefix's drives, its registry keys
# imported the way the game's installer records them.
"$make_prefix" demo "$work/demo" --game-keys "$work/game-keys.reg" >/dev/null

cat >"$work/session.sh" <<SESSION
#!/usr/bin/env bash
set -euo pipefail
export WINEPREFIX="$work/wine" HOME="$work/home" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
# Dates are shown in local time, as an American Windows writes them.
export TZ=UTC LANG=en_US.UTF-8
unset LC_ALL LANGUAGE QT_QPA_PLATFORM
mkdir -p "\$HOME"
trap 'wineserver -k 2>/dev/null || true' EXIT
fail() { echo "FAILED: \$*" >&2; exit 1; }
# Every Wine program the test starts ends within a deadline.
wine_done() { timeout 300 wineserver -w || fail "Wine programs still running after 300 s"; }
win_path() { winepath -u "\$1" 2>/dev/null; }

timeout 600 wine wineboot --init >/dev/null 2>&1 || fail "wineboot failed"
wine_done
drive_c="\$WINEPREFIX/drive_c"
for entry in "$work/demo/drive_c"/*; do
  [ -e "\$drive_c/\$(basename "\$entry")" ] || cp -a "\$entry" "\$drive_c/"
done
cp -a "$work/demo/drive_d" "\$WINEPREFIX/drive_d"
ln -s ../drive_d "\$WINEPREFIX/dosdevices/d:"
if [ "$mode" != nogame ]; then
  wine reg import "\$(winepath -w "$work/game-keys.reg")" /reg:32 >/dev/null 2>&1 || fail "the game's keys were not imported"
fi
if [ -n "\${FWX_WINE_LOG_PIXELS:-}" ]; then
  wine reg add 'HKCU\\Control Panel\\Desktop' /v LogPixels /t REG_DWORD /d "\$FWX_WINE_LOG_PIXELS" /f >/dev/null 2>&1 ||
    fail "Wine's resolution was not set"
fi
wine_done
local_data="\$(win_path "\$(wine cmd /c 'echo %LOCALAPPDATA%' 2>/dev/null | tr -d '\r')")"
profile="\$local_data/Tarvesk's Fairwaydex"
first_message=()

if [ "$mode" != installer ]; then
  folder="\$drive_c/Games"
  /usr/bin/python3 -m zipfile -e "$artefact" "\$folder"
  program_folder="\$(dirname "\$(find "\$folder" -name fairwaydex.exe)")"
  [ -f "\$program_folder/keep-my-files-here.txt" ] || fail "the zip has no marker that keeps the files beside the program"
  files_folder="\$program_folder"
  if [ "$mode" = zip-readonly ]; then
    # Copied there by someone else: the player may read it, not write to it.
    chmod -R a-w "\$program_folder"
    ! touch "\$program_folder/probe" 2>/dev/null || fail "the program's folder can still be written to"
    files_folder="\$profile"
    windows_profile="\$(winepath -w "\$profile" 2>/dev/null | tr -d '\r')"
    # It names the real folders, never C:\\Program Files, which is not where the files are.
    first_message=(--first-message "^(?!.*Program Files).*cannot be written to, so your name and work files are kept in \$(/usr/bin/python3 -c 'import re, sys; print(re.escape(sys.argv[1]))' "\$windows_profile")" windows-told-once)
  elif [ "$mode" = nogame ]; then
    first_message=(--first-message "not installed on this Windows computer.*32-bit view.*Install the game, or run this program on the computer where the game is installed" windows-game-not-found)
  fi
else
  wine "\$(winepath -w "$artefact")" /S >/dev/null 2>&1 || fail "the installer failed"
  wine_done
  start_menu="\$(win_path "\$(wine cmd /c 'echo %APPDATA%' 2>/dev/null | tr -d '\r')")/Microsoft/Windows/Start Menu/Programs"
  program_folder="\$local_data/Programs/Tarvesk's Fairwaydex"
  for installed in fairwaydex.exe README.txt Uninstall.exe; do
    [ -f "\$program_folder/\$installed" ] || fail "the installer put no \$installed in \$program_folder"
  done
  [ -f "\$start_menu/Tarvesk's Fairwaydex.lnk" ] || fail "the installer made no Start-menu entry"
  wine reg query 'HKCU\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\fairwaydex' /v UninstallString \
    >/dev/null 2>&1 || fail "the installer did not list the program among the installed programs"
  # Its size, in kilobytes, about that of the files installed.
  size="\$(wine reg query 'HKCU\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\fairwaydex' /v EstimatedSize 2>/dev/null |
    tr -d '\r' | sed -n 's/.*REG_DWORD *0x\([0-9a-fA-F]*\).*/\1/p')"
  [ -n "\$size" ] || fail "the uninstall entry gives no EstimatedSize"
  files_kb=\$(( \$(du -sb "\$program_folder" | cut -f1) / 1024 ))
  [ \$((16#\$size)) -ge \$((files_kb * 9 / 10)) ] && [ \$((16#\$size)) -le \$((files_kb * 11 / 10 + 64)) ] ||
    fail "EstimatedSize is \$((16#\$size)) KB, the files installed take \$files_kb KB"
  echo "the uninstall entry gives EstimatedSize \$((16#\$size)) KB (the files: \$files_kb KB)" >&2
  [ ! -e "\$program_folder/keep-my-files-here.txt" ] || fail "the installer left the zip's marker"
  files_folder="\$profile"
fi
[ -f "\$program_folder/fairwaydex.exe" ] || fail "no fairwaydex.exe in \$program_folder"

cd "\$program_folder"
wine fairwaydex.exe 2>"$work/program.log" &
pid=\$!
session_options=("\${first_message[@]}")
[ "$mode" != nogame ] || session_options+=(--no-game)
if [ "$mode" = installer ]; then
  # An installer or uninstaller started while the program runs asks to close it first: run
  # silently, that is Cancel, and nothing changes.
  /usr/bin/python3 - "$expected" <<'WAIT' || fail "the program's name prompt did not show"
import json, sys
sys.path.insert(0, "$here")
from windows_session import Screen
Screen().window_captioned(json.load(open(sys.argv[1], encoding="utf-8"))["promptCaption"])
WAIT
  before="\$(sha256sum "\$program_folder/fairwaydex.exe")"
  status=0
  timeout 120 wine "\$(winepath -w "$artefact")" /S >/dev/null 2>&1 || status=\$?
  [ "\$status" -eq 2 ] || fail "the installer ended with status \$status while the program was running, not 2"
  # The uninstaller run in place (_?=), so that it is over when wine returns.
  timeout 120 wine "\$(winepath -w "\$program_folder/Uninstall.exe")" /S "_?=\$(winepath -w "\$program_folder")" \
    >/dev/null 2>&1 || true
  [ "\$(sha256sum "\$program_folder/fairwaydex.exe")" = "\$before" ] || fail "the running program's file was changed"
  for installed in README.txt Uninstall.exe; do
    [ -f "\$program_folder/\$installed" ] || fail "\$installed was removed while the program ran"
  done
  wine reg query 'HKCU\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\fairwaydex' >/dev/null 2>&1 ||
    fail "the uninstaller took the program off the installed programs while it ran"
  echo "the installer and the uninstaller refused to go on while the program ran" >&2
fi
/usr/bin/python3 "$here/windows_session.py" "$expected" "$screenshots" "\$pid" "\${session_options[@]}" ${probe:+--probe "$probe"} ||
  { kill "\$pid" 2>/dev/null; fail "the session"; }
wait "\$pid" || fail "the program ended with status \$?"
wine_done

if [ "$mode" = nogame ]; then
  [ ! -e "\$drive_c/Tarvesk PGA List/Tester.Course.List.csv" ] || fail "an own course list was written without the game"
  [ "\$(cat "\$files_folder/ident.sig")" = \$'Tester\r' ] || fail "the player's name is not in \$files_folder/ident.sig"
  echo "without the game: told first, no own course list written" >&2
  exit 0
fi

# The own course list, byte for byte; the player's name kept beside the portable program, else in the profile.
/usr/bin/python3 - "$expected" "\$drive_c/Tarvesk PGA List/Tester.Course.List.csv" <<'CHECK' || fail "the own course list"
import json, sys
expected = json.load(open(sys.argv[1], encoding="utf-8"))["ownCourseList"].encode("cp1252")
written = open(sys.argv[2], "rb").read()
if written != expected:
    sys.exit(f"{sys.argv[2]} holds {written!r}, expected {expected!r}")
print(f"the own course list is as expected, byte for byte ({len(written)} bytes)", file=sys.stderr)
CHECK
[ "\$(cat "\$files_folder/ident.sig")" = \$'Tester\r' ] || fail "the player's name is not in \$files_folder/ident.sig"
[ -f "\$files_folder/work/config.csv" ] || fail "the work files are not in \$files_folder/work"
[ ! -e "\$drive_c/Program Files/Tarvesk's Fairwaydex" ] || fail "the program wrote into C:\\Program Files"
if [ "\$files_folder" != "\$program_folder" ]; then
  [ ! -e "\$program_folder/ident.sig" ] && [ ! -e "\$program_folder/work" ] ||
    fail "the player's files went beside the program as well"
else
  [ ! -e "\$profile" ] || fail "a portable program that may write its folder made a folder in the profile"
fi
if [ "$mode" = zip-readonly ]; then
  # Told once: the next start opens the main window at once, without the message.
  wine fairwaydex.exe 2>>"$work/program.log" &
  pid=\$!
  /usr/bin/python3 "$here/windows_session.py" "$expected" "$screenshots" "\$pid" --named ||
    { kill "\$pid" 2>/dev/null; fail "the second start"; }
  wait "\$pid" || fail "the program ended with status \$?"
  wine_done
  echo "a folder the player cannot write to: the files in \$files_folder, told once" >&2
fi

if [ "$mode" = installer ]; then
  wine "\$(winepath -w "\$program_folder/Uninstall.exe")" /S >/dev/null 2>&1 || fail "the uninstaller failed"
  wine_done
  for installed in fairwaydex.exe README.txt Uninstall.exe; do
    [ ! -e "\$program_folder/\$installed" ] || fail "the uninstaller left \$installed"
  done
  [ ! -e "\$start_menu/Tarvesk's Fairwaydex.lnk" ] || fail "the uninstaller left the Start-menu entry"
  ! wine reg query 'HKCU\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\fairwaydex' >/dev/null 2>&1 ||
    fail "the uninstaller left the program among the installed programs"
  for kept in "\$files_folder/ident.sig" "\$files_folder/work/config.csv" "\$drive_c/Tarvesk PGA List/Tester.Course.List.csv"; do
    [ -f "\$kept" ] || fail "the uninstaller removed the player's \$kept"
  done
  echo "uninstalled: the program, its read-me, the uninstaller and the Start-menu entry are gone; the player's files stay" >&2
fi
SESSION
chmod +x "$work/session.sh"
status=0
"$here/under_xvfb.sh" "$work/session.sh" || status=$?
if [ "$status" -ne 0 ]; then
  echo "--- the program's messages:" >&2
  cat "$work/program.log" >&2 2>/dev/null || true
  exit "$status"
fi
echo "the $mode program ran under Wine: name prompt, main window lists, course window entries and own list as expected"
