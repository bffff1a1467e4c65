#!/usr/bin/env bash
# Takes the pictures of the player's guide (data/guide/*.png) from the real windows: the built
# program on the demo prefix, on a virtual X display with a window manager (openbox), at a fixed
# screen size, scale and font (DejaVu alone, through a font configuration of its own), driven by
# the keyboard as a player drives it. Each picture is the window with its frame, in few colours.
# Usage: tools/guide-shots.sh [BUILD-FOLDER] [--guide-window FOLDER]
#   BUILD-FOLDER   a build holding src/fairwaydex and tools/fwx-make-prefix (default: build/,
#                  configured and built here when it lacks them)
#   --guide-window FOLDER   instead: the guide window itself at scale 1 and 2, into FOLDER
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build=""
guide_window=""
while [ $# -gt 0 ]; do
  case "$1" in
    --guide-window) guide_window="$(realpath -m "$2")"; shift 2 ;;
    *) build="$(realpath -m "$1")"; shift ;;
  esac
done
"$here/tools/install-deps.sh" run guide
if [ -z "$build" ]; then
  build="$here/build"
  if ! [ -x "$build/src/fairwaydex" ] || ! [ -x "$build/tools/fwx-make-prefix" ]; then
    cmake -S "$here" --preset default >/dev/null
  fi
fi
if ! [ -x "$build/src/fairwaydex" ] || ! [ -x "$build/tools/fwx-make-prefix" ]; then
  cmake --build "$build" --target fairwaydex fwx-make-prefix
fi
program="$build/src/fairwaydex"
make_prefix="$build/tools/fwx-make-prefix"
shots="$here/data/guide"

# A folder of a fixed name, so that the paths the windows show are the same on every run.
work="${TMPDIR:-/tmp}/fairwaydex-guide-shots"
rm -rf "$work"
mkdir -p "$work"
trap 'rm -rf "$work"' EXIT

# The one font the windows and the window manager's titles are drawn in, hinted alike everywhere:
# DejaVu Sans (and its fixed-width face) alone, whatever family a window asks for.
mkdir -p "$work/fontcache" "$work/fonts"
for face in /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf \
  /usr/share/fonts/truetype/dejavu/DejaVuSans-Oblique.ttf /usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf; do
  ln -s "$face" "$work/fonts/"
done
cat > "$work/fonts.conf" <<FONTS
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig>
  <dir>$work/fonts</dir>
  <cachedir>$work/fontcache</cachedir>
  <alias><family>monospace</family><prefer><family>DejaVu Sans Mono</family></prefer></alias>
  <match target="pattern"><edit name="family" mode="append_last"><string>DejaVu Sans</string></edit></match>
  <match target="font">
    <edit name="antialias" mode="assign"><bool>true</bool></edit>
    <edit name="hinting" mode="assign"><bool>true</bool></edit>
    <edit name="hintstyle" mode="assign"><const>hintslight</const></edit>
    <edit name="rgba" mode="assign"><const>none</const></edit>
  </match>
</fontconfig>
FONTS

home="$work/home"
mkdir -p "$home"
# The demo game in the player's own prefix, without a player yet (the first start names him);
# and a home where two launchers keep the game, for the chooser.
"$make_prefix" demo "$home/.wine" ${guide_window:+--player Wex} >/dev/null
"$make_prefix" launcher "$work/launchers" lutris pga-golf --courses 7 --libraries 3 --player Wex >/dev/null
"$make_prefix" launcher "$work/launchers" bottles Golf --courses 4 --libraries 2 --player Wex >/dev/null

cat > "$work/session.sh" <<'SESSION'
#!/usr/bin/env bash
# One run on the display: every picture, each from a program started afresh (the name box has
# the keyboard when the main window opens, so each road starts from a known place).
set -euo pipefail
. "$WORK/functions.sh"
openbox --sm-disable >"$WORK/openbox.log" 2>&1 &
until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
  past "$wm_deadline" && { echo "openbox did not start" >&2; exit 1; }
  sleep 0.1
done
if [ -n "$GUIDE_WINDOW" ]; then
  start "$HOME/.wine"; main="$(wait_window "$MAIN")"
  keys "$main" F1
  shoot "$(wait_window "Player's Guide")" "$GUIDE_WINDOW/guide-window-${QT_SCALE_FACTOR}x.png" raw
  close "Player's Guide"
  finish; exit 0
fi

# First start: the name prompt, a name typed; then the main window it opens.
start "$HOME/.wine"
prompt="$(wait_window "$PROMPT")"
type_text "$prompt" Wex
shoot "$prompt" first-start.png
keys "$prompt" Return
main="$(wait_window "$MAIN")"
shoot "$main" main-window.png
# The File menu, open over the main window.
keys "$main" alt+f
sleep_until_settled "$main"
shoot "$main" exchanging.png
keys "$main" Escape
finish

# The players in game: five Tabs from the name box reach Lists Stored (Hamish, Lucinda, Wex);
# each is chosen and put in with <<ADD (two Tabs on), then COMPARE (two Tabs from <<ADD).
start "$HOME/.wine"; main="$(wait_window "$MAIN")"
keys "$main" Tab Tab Tab Tab Tab Down Up Tab Tab space
keys "$main" shift+Tab shift+Tab Down Tab Tab space
keys "$main" shift+Tab shift+Tab Down Tab Tab space
keys "$main" Tab Tab space
shoot "$main" compared.png
# Who Lacks What for the same three.
keys "$main" alt+g w
shoot "$(wait_window "Who Lacks What")" who-lacks-what.png
close "Who Lacks What"
finish

# A course with every kind of library: Old Quarry Course, found by typing its name in Installed
# Courses; then the date changer of its dated library.
start "$HOME/.wine"; main="$(wait_window "$MAIN")"
keys "$main" Tab
type_text "$main" "Old"
keys "$main" Return
course="$(wait_window "Course Libraries")"
shoot "$course" course-window.png
type_text "$course" "walls"
keys "$course" Return
shoot "$(wait_window "Tarvesk's Date Changer.")" date-changer.png
close "Tarvesk's Date Changer."
close "Course Libraries"
# The library check of the whole collection, then About.
keys "$main" alt+g l
shoot "$(wait_window "Library Check")" library-check.png
close "Library Check"
keys "$main" alt+h a
shoot "$(wait_window "About Tarvesk's Fairwaydex")" about.png
close "About Tarvesk's Fairwaydex"
finish

# A home with the game in two launchers' prefixes: the chooser.
start "" "$WORK/launchers"
shoot "$(wait_window "Choose the Game's Wine Prefix")" prefix-chooser.png
kill "$PROGRAM_PID"; wait "$PROGRAM_PID" 2>/dev/null || true
SESSION

cat > "$work/functions.sh" <<'FUNCTIONS'
# What the session does on the display, a step at a time, each waiting for what it needs with a
# deadline (never a fixed pause): windows found by caption, pictures taken once they settle.
PROMPT="Tarvesk's Fairwaydex V4"
MAIN="Tarvesk's Fairwaydex V4.0"
wm_deadline=$((SECONDS + 60))
past() { [ "$SECONDS" -ge "$1" ]; }
fail() { echo "guide-shots: $*" >&2; cat "$WORK/program.log" >&2 2>/dev/null || true; exit 1; }

start() {  # start PREFIX [HOME]: the program on that prefix ("" for none to be given)
  if [ -n "$1" ]; then export WINEPREFIX="$1"; else unset WINEPREFIX; fi
  HOME="${2:-$HOME}" "$PROGRAM" >"$WORK/program.log" 2>&1 &
  PROGRAM_PID=$!
}

finish() {  # QUIT, and the program's end
  local main; main="$(wait_window "$MAIN")"
  keys "$main" ctrl+q
  local deadline=$((SECONDS + 60))
  while kill -0 "$PROGRAM_PID" 2>/dev/null; do
    past "$deadline" && { kill "$PROGRAM_PID"; fail "the program did not end on QUIT"; }
    sleep 0.1
  done
  wait "$PROGRAM_PID" || fail "the program ended with status $?"
}

# The window captioned exactly so, once it is on screen.
wait_window() {
  local deadline=$((SECONDS + 60)) pattern id
  pattern="^$(printf '%s' "$1" | sed 's/[][\.^$*+?(){}|]/\\&/g')\$"
  while :; do
    id="$(xdotool search --onlyvisible --name "$pattern" 2>/dev/null | tail -n 1)" || true
    [ -n "$id" ] && { echo "$id"; return 0; }
    past "$deadline" && fail "no window \"$1\" within 60 s"
    sleep 0.1
  done
}

# The window has the keyboard (openbox gives it on request).
focus() {
  local deadline=$((SECONDS + 30))
  xdotool windowactivate "$1" 2>/dev/null || true
  until [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]; do
    past "$deadline" && fail "the window $1 did not take the keyboard"
    sleep 0.1
    xdotool windowactivate "$1" 2>/dev/null || true
  done
}

keys() {  # keys WINDOW KEY...: typed at a person's pace
  local window="$1"; shift
  focus "$window"
  local key
  for key in "$@"; do
    xdotool key --clearmodifiers "$key"
    sleep 0.3
  done
}

type_text() { focus "$1"; xdotool type --delay 80 "$2"; sleep 0.3; }

close() {  # the window's own close control, as a person clicks it
  local id; id="$(wait_window "$1")"
  focus "$id"
  xdotool key --clearmodifiers Escape
  local deadline=$((SECONDS + 30))
  while xdotool search --onlyvisible --name "^$(printf '%s' "$1" | sed 's/[][\.^$*+?(){}|]/\\&/g')\$" >/dev/null 2>&1; do
    past "$deadline" && fail "the window \"$1\" did not close"
    sleep 0.1
  done
}

# The window with its frame, as it stands on the screen: left, top, width, height.
frame_of() {
  local x y w h extents left right top bottom
  eval "$(xwininfo -id "$1" | awk -F: '/Absolute upper-left X/ {print "x=" $2} /Absolute upper-left Y/ {print "y=" $2}
    /^  Width/ {print "w=" $2} /^  Height/ {print "h=" $2}' | tr -d ' ')"
  extents="$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //p' | tr -d ' ')"
  IFS=, read -r left right top bottom <<<"${extents:-0,0,0,0}"
  echo "$((w + left + right))x$((h + top + bottom))+$((x - left))+$((y - top))"
}

# Waits until the window's picture is drawn (not one colour) and the same twice in a row.
sleep_until_settled() {
  local deadline=$((SECONDS + 60)) previous="" now
  while :; do
    now="$(import -window root -crop "$(frame_of "$1")" +repage rgb:- | md5sum)"
    if [ "$now" = "$previous" ] && [ "$(import -window root -crop "$(frame_of "$1")" +repage -format '%k' info:)" != 1 ]; then
      return 0
    fi
    previous="$now"
    past "$deadline" && fail "the window $1 showed no settled picture"
    sleep 0.2
  done
}

shoot() {  # shoot WINDOW NAME [raw]: the window framed, in few colours unless raw
  sleep_until_settled "$1"
  local out="$2"
  [[ "$out" == /* ]] || out="$SHOTS/$out"
  if [ "${3:-}" = raw ]; then
    import -window root -crop "$(frame_of "$1")" +repage "$out"
  else
    import -window root -crop "$(frame_of "$1")" +repage -strip -dither None -colors 64 "PNG8:$out"
  fi
  echo "guide-shots: $out ($(stat -c %s "$out") bytes)" >&2
}
FUNCTIONS

# The display: a fixed size and resolution, a window manager, the program at a fixed scale in
# Qt's own style, nothing of the caller's desktop.
run_display() {  # run_display SCALE SIZE
  (
    export WORK="$work" PROGRAM="$program" SHOTS="$shots" GUIDE_WINDOW="$guide_window" HOME="$home"
    export FONTCONFIG_FILE="$work/fonts.conf" QT_SCALE_FACTOR="$1" QT_FONT_DPI=96 QT_STYLE_OVERRIDE=Fusion
    export QT_QPA_PLATFORM=xcb LANG=C.UTF-8 LC_ALL=C.UTF-8 TZ=UTC
    unset QT_QPA_PLATFORMTHEME QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR QT_ENABLE_HIGHDPI_SCALING \
      XDG_CONFIG_HOME XDG_DATA_HOME XDG_CURRENT_DESKTOP DESKTOP_SESSION
    export FWX_GUIDE_SCREEN="$2"
    bash "$work/xvfb.sh"
  )
}
cat > "$work/xvfb.sh" <<'XVFB'
set -euo pipefail
Xvfb -displayfd 3 -screen 0 "${FWX_GUIDE_SCREEN}x24" -dpi 96 -nolisten tcp 3>"$WORK/display" 2>"$WORK/xvfb.log" &
server=$!
trap 'kill "$server" 2>/dev/null; wait "$server" 2>/dev/null || true' EXIT
deadline=$((SECONDS + 30))
until grep -q '^[0-9][0-9]*$' "$WORK/display" 2>/dev/null; do
  kill -0 "$server" 2>/dev/null || { cat "$WORK/xvfb.log" >&2; exit 1; }
  [ "$SECONDS" -lt "$deadline" ] || { echo "guide-shots: Xvfb gave no display" >&2; exit 1; }
  sleep 0.1
done
DISPLAY=":$(cat "$WORK/display")" dbus-run-session -- bash "$WORK/session.sh"
XVFB

if [ -n "$guide_window" ]; then
  mkdir -p "$guide_window"
  run_display 1 1280x1024
  run_display 2 2560x2048
  exit 0
fi
run_display 1 1280x1024
total=$(cat "$shots"/*.png | wc -c)
echo "guide-shots: $(ls "$shots"/*.png | wc -l) pictures in $shots, $total bytes in all" >&2
