#!/usr/bin/env bash
# The built program's start, run as a person runs it from a terminal, on Qt's offscreen
# platform (no display needed): the prefix it is told about, the true reason when it cannot open
# one (a registry nobody may read among them), folders named in no particular character set, a
# settings file that is no file, a ~/.wine whose registry is tens of gigabytes (a sparse file)
# and a prefix without the game, named or remembered.
# Where the program opens a window, its log says so ("shown: ...") and it is then ended.
# Usage: start_checks.sh PROGRAM FWX-MAKE-PREFIX
set -euo pipefail
# As a player runs it: without root's power to pass over file permissions.
. "$(dirname "${BASH_SOURCE[0]}")/../support/as_player.sh"
program="$(realpath "$1")"
make_prefix="$(realpath "$2")"
work="$(mktemp -d)"
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
export QT_QPA_PLATFORM=offscreen QT_LOGGING_RULES="fairwaydex.prefixes.info=true"
unset WINEPREFIX XDG_CONFIG_HOME
failures=0
fail() { echo "FAILED: $*" >&2; failures=$((failures + 1)); }

# A prefix without the game: Wine's registry with no key of it, drive C.
no_game_prefix() {
  mkdir -p "$1/drive_c" "$1/dosdevices"
  ln -s ../drive_c "$1/dosdevices/c:"
  printf 'WINE REGISTRY Version 2\n;; All keys relative to REGISTRY\\\\Machine\n' >"$1/system.reg"
}

# Runs the program in the background (stderr to $log) and waits until its log has a line
# holding $wanted, for at most 120 s; then ends it. False when the line never came.
shows() {
  local log="$1" wanted="$2"
  shift 2
  "$@" 2>"$log" &
  local pid=$!
  pids+=("$pid")
  local shown=1
  for _ in $(seq 1 1200); do
    if grep -qF -- "$wanted" "$log"; then shown=0; break; fi
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  return "$shown"
}

# 1. $WINEPREFIX naming a folder that is not there, or no absolute path: status 2 and why.
status=0
WINEPREFIX="$work/nowhere" "$program" >/dev/null 2>"$work/missing.err" || status=$?
[ "$status" -eq 2 ] || fail "a \$WINEPREFIX that is not there ended with status $status, not 2"
grep -qxF "fairwaydex: \$WINEPREFIX: $work/nowhere does not exist." "$work/missing.err" ||
  fail "a missing \$WINEPREFIX was not told so: $(cat "$work/missing.err")"
status=0
(cd "$work" && WINEPREFIX=golf "$program" >/dev/null 2>"$work/relative.err") || status=$?
[ "$status" -eq 2 ] && grep -qxF 'fairwaydex: $WINEPREFIX: golf is not an absolute path.' "$work/relative.err" ||
  fail "a relative \$WINEPREFIX: status $status, $(cat "$work/relative.err")"

# ...and one whose system.reg nobody may read: status 2 and the system's reason.
"$make_prefix" demo "$work/locked" --player Tester >/dev/null
chmod 000 "$work/locked/system.reg"
status=0
# (Read after all, it would open; the limit ends it.)
WINEPREFIX="$work/locked" timeout 60 "$program" >/dev/null 2>"$work/locked.err" || status=$?
told="fairwaydex: \$WINEPREFIX: $work/locked cannot be opened: its system.reg cannot be read: Permission denied."
[ "$status" -eq 2 ] && grep -qxF "$told" "$work/locked.err" ||
  fail "a \$WINEPREFIX whose registry nobody may read: status $status, $(cat "$work/locked.err")"

# 2. --prefix on folders named in Latin-1 and in UTF-8, under a UTF-8 and a Latin-1 locale:
# the folder found by its bytes (a folder with drive_c but no system.reg is refused for that).
latin1="$work/caf$(printf '\351')"
utf8="$work/Caf$(printf '\303\251')"
mkdir -p "$latin1/drive_c" "$utf8/drive_c"
for locale in C.UTF-8 de_DE.ISO-8859-1; do
  for folder in "$latin1" "$utf8"; do
    status=0
    LC_ALL="$locale" "$program" --prefix "$folder" >/dev/null 2>"$work/named.err" || status=$?
    [ "$status" -eq 2 ] && grep -qF "is not a Wine prefix: it has no system.reg." "$work/named.err" ||
      fail "under $locale, --prefix $(printf '%q' "$folder"): status $status, $(cat "$work/named.err")"
  done
done
# ...and a Latin-1 named prefix is opened.
"$make_prefix" demo "$work/prefix" --player Tester >/dev/null
mv "$work/prefix" "$latin1/prefix"
LC_ALL=de_DE.ISO-8859-1 shows "$work/latin1.log" "shown: Tarvesk's Fairwaydex V4.0" \
  "$program" --prefix "$latin1/prefix" || fail "the prefix in a Latin-1 folder did not open: $(cat "$work/latin1.log")"
[ -s "$latin1/prefix/drive_c/Tarvesk PGA List/Tester.Course.List.csv" ] ||
  fail "the prefix in a Latin-1 folder was not written in"

# 3. A named pipe in the settings file's place is never waited on.
home="$work/home"
mkdir -p "$home/.config/fairwaydex"
mkfifo "$home/.config/fairwaydex/fairwaydex.conf"
"$make_prefix" demo "$work/demo" --player Tester >/dev/null
HOME="$home" shows "$work/pipe.log" "shown: Tarvesk's Fairwaydex V4.0" "$program" --prefix "$work/demo" ||
  fail "a pipe as the settings file kept the program from its window: $(cat "$work/pipe.log")"

# 4. ~/.wine with a 30 GB system.reg (a sparse file) is passed over, named with its size, and
# the Lutris prefix with the game opens.
home="$work/home-big"
"$make_prefix" launcher "$home" lutris pga-golf --courses 3 --libraries 1 --player Tester >/dev/null
no_game_prefix "$home/.wine"
truncate -s 30G "$home/.wine/system.reg"
HOME="$home" shows "$work/big.log" "shown: Tarvesk's Fairwaydex V4.0 | Wine prefix: $home/Games/pga-golf (Lutris)" \
  "$program" || fail "the program did not open the Lutris prefix past a 30 GB ~/.wine: $(cat "$work/big.log")"
grep -qF "not read: $home/.wine cannot be opened: its system.reg holds 32212254720 bytes" "$work/big.log" ||
  fail "the 30 GB registry was not named with its size: $(cat "$work/big.log")"

# 5. $WINEPREFIX naming a prefix without the game: told first, nothing written into it.
home="$work/home-office"
"$make_prefix" launcher "$home" lutris pga-golf --courses 3 --libraries 1 --player Tester >/dev/null
no_game_prefix "$work/office"
HOME="$home" WINEPREFIX="$work/office" shows "$work/office.log" "shown: Choose the Game's Wine Prefix" "$program" ||
  fail "a \$WINEPREFIX without the game was not told: $(cat "$work/office.log")"
[ -z "$(ls -A "$work/office/drive_c")" ] || fail "something was written in the prefix without the game: $(ls -R "$work/office/drive_c")"

# 6. The prefix chosen last time, the game since gone from it: told first, nothing written, as
# for a $WINEPREFIX without the game.
home="$work/home-remembered"
"$make_prefix" launcher "$home" lutris pga-golf --courses 3 --libraries 1 --player Tester >/dev/null
no_game_prefix "$work/emptied"
mkdir -p "$home/.config/fairwaydex"
printf '[GamePrefix]\nlauncher=Wine\npath=%s\n' "$work/emptied" >"$home/.config/fairwaydex/fairwaydex.conf"
HOME="$home" shows "$work/remembered.log" "shown: Choose the Game's Wine Prefix" "$program" ||
  fail "a remembered prefix without the game was not told: $(cat "$work/remembered.log")"
[ -z "$(ls -A "$work/emptied/drive_c")" ] ||
  fail "something was written in the remembered prefix without the game: $(ls -R "$work/emptied/drive_c")"

[ "$failures" -eq 0 ] || exit 1
echo "every start ended or opened as it should, with the true reason, and wrote nothing unasked"
