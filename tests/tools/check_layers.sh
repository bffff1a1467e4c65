#!/usr/bin/env bash
# tools/check-layers.sh passes the checkout's src/ and fails, naming file and line, on a copy of
# it where a core file includes a window header and the 8-bit text layer includes the program.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
check="$here/tools/check-layers.sh"

"$check" || { echo "check_layers: the checkout's own src/ breaks the layer order" >&2; exit 1; }

copy="$(mktemp -d)"
trap 'rm -rf "$copy"' EXIT
cp -r "$here/src" "$copy/src"
core_file="$(cd "$copy/src" && ls courses/*.cpp | head -n 1)"
text_file="$(cd "$copy/src" && ls text/*.cpp | head -n 1)"
window_header="$(cd "$copy/src" && ls courses/ui/*.h | head -n 1)"
program_header="$(cd "$copy/src" && ls program/ui/*.h | head -n 1)"
# Each wrong include goes in as the file's second line.
sed -i "1a #include \"$window_header\"" "$copy/src/$core_file"
sed -i "1a #include \"$program_header\"" "$copy/src/$text_file"

status=0
said="$("$check" "$copy/src")" || status=$?
printf '%s\n' "$said"
[ "$status" -eq 1 ] || { echo "check_layers: exit status $status for two wrong includes, not 1" >&2; exit 1; }
for expected in "$copy/src/$core_file:2: " "$copy/src/$text_file:2: "; do
  grep -qF -- "$expected" <<<"$said" || { echo "check_layers: nothing said at $expected" >&2; exit 1; }
done
[ "$(wc -l <<<"$said")" -eq 2 ] || { echo "check_layers: more than the two wrong includes named" >&2; exit 1; }
