#!/usr/bin/env bash
# The two Windows downloads as tools/windows-build.sh leaves them: SHA256SUMS beside them holds
# the sum of each and both match; the zip carries the marker that keeps a portable program's
# files beside it; the installer was made with the program's own pictures in the sizes its pages
# take, with an uninstall page that says what is kept and an uninstall entry with its size.
# Usage: windows_downloads.sh BUILD-FOLDER VERSION
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
. "$here/../support/as_player.sh"
build="$(realpath "$1")"
version="$2"
fail() { echo "FAILED: $*" >&2; exit 1; }
zip="fairwaydex-$version-windows.zip"
setup="fairwaydex-$version-windows-setup.exe"

cd "$build"
[ -f SHA256SUMS ] || fail "no SHA256SUMS beside the downloads"
for download in "$zip" "$setup"; do
  grep -Eq "^[0-9a-f]{64}  $download\$" SHA256SUMS || fail "SHA256SUMS has no line for $download"
done
[ "$(wc -l <SHA256SUMS)" -eq 2 ] || fail "SHA256SUMS holds other lines than the two downloads'"
sha256sum --strict -c SHA256SUMS >&2 || fail "a download does not match its sum"

/usr/bin/python3 - "$zip" <<'ZIP' || fail "the zip's marker"
import sys, zipfile
names = zipfile.ZipFile(sys.argv[1]).namelist()
if not any(name.endswith("/keep-my-files-here.txt") for name in names):
    sys.exit(f"no keep-my-files-here.txt in {names}")
ZIP

script="$(find _CPack_Packages -path '*NSIS*' -name project.nsi | head -n 1)"
[ -n "$script" ] || fail "no installer script under _CPack_Packages"
for definition in MUI_WELCOMEFINISHPAGE_BITMAP MUI_HEADERIMAGE_BITMAP MUI_UNWELCOMEFINISHPAGE_BITMAP; do
  picture="$(sed -n "s/^ *!define $definition \"\\(.*\\)\"\$/\\1/p" "$script")"
  [ -n "$picture" ] && [ -f "$picture" ] || fail "the installer's $definition is not one of the program's pictures"
done
check_picture() {  # FILE WIDTH HEIGHT
  local shape
  shape="$(identify -format '%m %wx%h %k' "$1")"
  case "$shape" in "BMP3 $2x$3 "* | "BMP $2x$3 "*) ;; *) fail "$1 is $shape, not a $2x$3 BMP" ;; esac
  [ "${shape##* }" -ge 16 ] || fail "$1 is nearly blank ($shape)"
}
check_picture "$(sed -n 's/^ *!define MUI_WELCOMEFINISHPAGE_BITMAP "\(.*\)"$/\1/p' "$script")" 164 314
check_picture "$(sed -n 's/^ *!define MUI_HEADERIMAGE_BITMAP "\(.*\)"$/\1/p' "$script")" 150 57
# The page's text runs over several lines of the script, each ending in a backslash. (Joined
# first: grep -q in a pipe would end it early, which pipefail takes for a failure.)
joined_script="$(sed -e ':joined' -e '/\\$/{N;s/\\\n//;b joined}' "$script")"
grep -q 'MUI_UNCONFIRMPAGE_TEXT_TOP.*Your name, your work files' <<<"$joined_script" ||
  fail "the uninstall page does not say the player's files are kept"
grep -q '"EstimatedSize"' "$script" || fail "the uninstall entry gives no EstimatedSize"
echo "SHA256SUMS matches both downloads; the zip carries its marker; the installer has the program's pictures"
