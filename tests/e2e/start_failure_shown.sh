#!/usr/bin/env bash
# A start that cannot open its prefix, met as a player who starts the program from the desktop's
# menu meets it: on an X display the reason is shown in a message box as well as written on
# standard error, and the program ends with status 2 once the box is answered (Enter on its OK,
# or the window's close control), not before. Where no one sees a window (Qt's offscreen platform,
# no display) the program ends at once instead: start_checks.sh and exit_status.sh.
# Usage: start_failure_shown.sh PROGRAM FWX-MAKE-PREFIX
set -euo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/../support/as_player.sh"
program="$(realpath "$1")"
make_prefix="$(realpath "$2")"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

mkdir -p "$work/home" "$work/empty"
# A prefix whose work folder cannot be made: a file stands where it goes.
"$make_prefix" demo "$work/blocked" --player Tester >/dev/null
work_folder="$work/blocked/drive_c/Program Files/Tarvesk's Fairwaydex/work"
rm -rf "$work_folder"
mkdir -p "$(dirname "$work_folder")"
echo "a file in the folder's place" >"$work_folder"

cat >"$work/session.sh" <<SESSION
#!/usr/bin/env bash
set -u
export HOME="$work/home" QT_LOGGING_RULES="fairwaydex.prefixes.info=true"
unset QT_QPA_PLATFORM XDG_CONFIG_HOME WINEPREFIX
cd "$here"
# Each case: a name, how the box is answered, what the log says once it is up (empty: the box
# is found by its caption alone), then the command's environment and arguments.
answer() {
  local name="\$1" how="\$2" after="\$3"
  shift 3
  export FWX_PROGRAM_LOG="$work/\$name.log"
  env "\$@" 2>"\$FWX_PROGRAM_LOG" &
  local pid=\$!
  local found=0
  if [ "\$how" = enter ]; then
    /usr/bin/python3 type_keys.py "Tarvesk's Fairwaydex" 60 - Return \${after:+--after "\$after"} || found=1
  else
    /usr/bin/python3 close_window.py "Tarvesk's Fairwaydex" 60 \${after:+--after "\$after"} || found=1
  fi
  # The program ends once the box is answered (at most 60 s, polled), with its status.
  for _ in \$(seq 1 600); do kill -0 \$pid 2>/dev/null || break; sleep 0.1; done
  kill \$pid 2>/dev/null || true
  local status=0
  wait \$pid || status=\$?
  echo "\$found \$status" >"$work/\$name.outcome"
}
answer missing enter "shown: Tarvesk's Fairwaydex | \\\$WINEPREFIX: $work/nowhere does not exist." \
  WINEPREFIX="$work/nowhere" "$program"
answer empty close "shown: Tarvesk's Fairwaydex | $work/empty is not a Wine prefix: it has no system.reg." \
  "$program" --prefix "$work/empty"
answer blocked close "" "$program" --prefix "$work/blocked"
SESSION
chmod +x "$work/session.sh"
"$here/under_xvfb.sh" "$work/session.sh"

failures=0
check() {
  local name="$1" reason="$2"
  read -r found status <"$work/$name.outcome"
  [ "$found" -eq 0 ] || { echo "FAILED: $name: no message box was shown" >&2; failures=$((failures + 1)); }
  [ "$status" -eq 2 ] ||
    { echo "FAILED: $name: the program ended with status $status, not 2" >&2; failures=$((failures + 1)); }
  grep -qF -- "$reason" "$work/$name.log" ||
    { echo "FAILED: $name: standard error does not say '$reason'" >&2; failures=$((failures + 1)); }
  [ "$found" -eq 0 ] && [ "$status" -eq 2 ] || cat "$work/$name.log" >&2
}
check missing "fairwaydex: \$WINEPREFIX: $work/nowhere does not exist."
check empty "fairwaydex: $work/empty is not a Wine prefix: it has no system.reg."
check blocked "fairwaydex: Cannot create the folder"
[ "$failures" -eq 0 ] || exit 1
echo "each start that could not open its prefix showed why in a message box, wrote it on standard error"
echo "and ended with status 2 once the box was answered"
