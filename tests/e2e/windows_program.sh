#!/usr/bin/env bash
# The Windows program as a player gets it, under Wine on Xvfb: unpacked from the portable zip
# ("zip") or installed silently by the installer ("installer", /S), in a fresh Wine prefix
# whose registry holds the game's keys in the 32-bit view as the game's installer leaves them,
# with the demo's course and library files on its drives. windows_session.py then works
# through a first session: the name prompt answered by keyboard, the main window's lists and a
# course window's entries read and checked (screenshots of both windows are left in
# SCREENSHOT-FOLDER), the program ended. The own course list must be written byte for byte
# as expected. The installed program is then uninstalled silently: what was installed goes,
# the player's files stay.
# With WINDOW-PROBE (fwx-window-probe.exe of the same build), the course window is also checked
# as Windows has it: owned by the main window (no taskbar button of its own), in the foreground
# after a click on the held main window, and the main window in the foreground once it closes.
# Usage: windows_program.sh zip|installer ARTEFACT FWX-MAKE-PREFIX EXPECTED.json SCREENSHOT-FOLDER [WINDOW-PROBE]
set -euo pipefail
mode="$1"
artefact="$(realpath "$2")"
make_prefix="$(realpath "$3")"
expected="$(realpath "$4")"
screenshots="$(realpath -m "$5")"
probe="${6:+$(realpath "$6")}"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
case "$mode" in zip | installer) ;; *) echo "usage: $0 zip|installer ARTEFACT ..." >&2; exit 2 ;; esac
mkdir -p "$screenshots"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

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
wine reg import "\$(winepath -w "$work/game-keys.reg")" /reg:32 >/dev/null 2>&1 || fail "the game's keys were not imported"
wine_done

if [ "$mode" = zip ]; then
  folder="\$drive_c/Games"
  /usr/bin/python3 -m zipfile -e "$artefact" "\$folder"
  program_folder="\$(dirname "\$(find "\$folder" -name fairwaydex.exe)")"
else
  wine "\$(winepath -w "$artefact")" /S >/dev/null 2>&1 || fail "the installer failed"
  wine_done
  local_data="\$(win_path "\$(wine cmd /c 'echo %LOCALAPPDATA%' 2>/dev/null | tr -d '\r')")"
  start_menu="\$(win_path "\$(wine cmd /c 'echo %APPDATA%' 2>/dev/null | tr -d '\r')")/Microsoft/Windows/Start Menu/Programs"
  program_folder="\$local_data/Programs/Tarvesk's Fairwaydex"
  for installed in fairwaydex.exe README.txt Uninstall.exe; do
    [ -f "\$program_folder/\$installed" ] || fail "the installer put no \$installed in \$program_folder"
  done
  [ -f "\$start_menu/Tarvesk's Fairwaydex.lnk" ] || fail "the installer made no Start-menu entry"
  wine reg query 'HKCU\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\fairwaydex' /v UninstallString \
    >/dev/null 2>&1 || fail "the installer did not list the program among the installed programs"
fi
[ -f "\$program_folder/fairwaydex.exe" ] || fail "no fairwaydex.exe in \$program_folder"

cd "\$program_folder"
wine fairwaydex.exe 2>"$work/program.log" &
pid=\$!
/usr/bin/python3 "$here/windows_session.py" "$expected" "$screenshots" "\$pid" $probe || { kill "\$pid" 2>/dev/null; fail "the session"; }
wait "\$pid" || fail "the program ended with status \$?"
wine_done

# The own course list, byte for byte; the player's name kept in the program's folder.
/usr/bin/python3 - "$expected" "\$drive_c/Tarvesk PGA List/Tester.Course.List.csv" <<'CHECK' || fail "the own course list"
import json, sys
expected = json.load(open(sys.argv[1], encoding="utf-8"))["ownCourseList"].encode("cp1252")
written = open(sys.argv[2], "rb").read()
if written != expected:
    sys.exit(f"{sys.argv[2]} holds {written!r}, expected {expected!r}")
print(f"the own course list is as expected, byte for byte ({len(written)} bytes)", file=sys.stderr)
CHECK
[ "\$(cat "\$program_folder/ident.sig")" = \$'Tester\r' ] || fail "the player's name is not in \$program_folder/ident.sig"
[ ! -e "\$drive_c/Program Files/Tarvesk's Fairwaydex" ] || fail "the program wrote into C:\\Program Files"

if [ "$mode" = installer ]; then
  wine "\$(winepath -w "\$program_folder/Uninstall.exe")" /S >/dev/null 2>&1 || fail "the uninstaller failed"
  wine_done
  for installed in fairwaydex.exe README.txt Uninstall.exe; do
    [ ! -e "\$program_folder/\$installed" ] || fail "the uninstaller left \$installed"
  done
  [ ! -e "\$start_menu/Tarvesk's Fairwaydex.lnk" ] || fail "the uninstaller left the Start-menu entry"
  ! wine reg query 'HKCU\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\fairwaydex' >/dev/null 2>&1 ||
    fail "the uninstaller left the program among the installed programs"
  for kept in "\$program_folder/ident.sig" "\$program_folder/work/config.csv" "\$drive_c/Tarvesk PGA List/Tester.Course.List.csv"; do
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
