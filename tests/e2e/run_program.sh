#!/usr/bin/env bash
# Starts the built program under Xvfb on a prefix with a player, as a person would, finds its
# main window by caption, checks the course list it wrote, closes the window and expects the
# program to end with status 0.
set -euo pipefail
# As a player runs it: without root's power to pass over file permissions.
. "$(dirname "${BASH_SOURCE[0]}")/../support/as_player.sh"
program="$1"
make_prefix="$2"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

export WINEPREFIX="$work/prefix"
"$make_prefix" demo "$WINEPREFIX" --player Tester >/dev/null

cat > "$work/session.sh" <<SESSION
#!/usr/bin/env bash
set -u
export QT_LOGGING_RULES="fairwaydex.prefixes.info=true" FWX_PROGRAM_LOG="$work/program.log"
"$program" 2>"$work/program.log" &
pid=\$!
/usr/bin/python3 "$here/close_window.py" "Tarvesk's Fairwaydex V4.0" 30 \
  --after "shown: Tarvesk's Fairwaydex V4.0 | Wine prefix: $WINEPREFIX" || { cat "$work/program.log" >&2; kill \$pid; exit 90; }
list="$WINEPREFIX/drive_c/Tarvesk PGA List/Tester.Course.List.csv"
[ -s "\$list" ] || { echo "no own course list at \$list" >&2; kill \$pid; exit 91; }
for _ in \$(seq 1 100); do kill -0 \$pid 2>/dev/null || break; sleep 0.1; done
if kill -0 \$pid 2>/dev/null; then echo "the program did not end after its window closed" >&2; kill \$pid; exit 92; fi
wait \$pid
SESSION
chmod +x "$work/session.sh"
unset QT_QPA_PLATFORM
"$here/under_xvfb.sh" "$work/session.sh"
echo "the program ended with status 0 after its main window was closed"
