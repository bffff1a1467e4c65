#!/usr/bin/env bash
# Builds the Debian package (tools/make-package.sh) and checks it as a player gets it: its
# metadata, exactly the files it holds, the desktop entry and the AppStream metainfo through
# their validators, lintian, and the program unpacked with `dpkg -x` starting on a prefix and
# finding the game by itself in a home with two launchers' prefixes.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$(realpath -m "${1:-$here/build-test-package}")"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "check-install: $*" >&2; exit 1; }

package="$("$here/tools/make-package.sh" "$build")"
echo "check-install: checking $package"
id=io.github.tarvesk.Fairwaydex
version="$(sed -n 's/^project(fairwaydex VERSION \([0-9.]*\) .*/\1/p' "$here/CMakeLists.txt")"

# The metadata: the Qt 6 libraries the program links come from dpkg-shlibdeps.
[ "$(dpkg-deb -f "$package" Package)" = fairwaydex ] || fail "package name"
[ "$(dpkg-deb -f "$package" Version)" = "$version" ] || fail "version is not $version"
[ "$(dpkg-deb -f "$package" Section)" = games ] || fail "section"
[ -n "$(dpkg-deb -f "$package" Maintainer)" ] || fail "no maintainer"
[ -n "$(dpkg-deb -f "$package" Description)" ] || fail "no description"
depends="$(dpkg-deb -f "$package" Depends)"
for library in libqt6core6 libqt6gui6 libqt6widgets6 libstdc++6; do
  [[ ", $depends," == *", $library "* ]] || fail "Depends does not name $library: $depends"
done

# The program and its desktop files, and nothing else: no tests, no fixture builder, no
# static libraries, no headers.
expected=(
  usr/games/fairwaydex
  "usr/share/applications/$id.desktop"
  "usr/share/metainfo/$id.metainfo.xml"
  "usr/share/icons/hicolor/scalable/apps/$id.svg"
  usr/share/man/man6/fairwaydex.6.gz
  usr/share/doc/fairwaydex/copyright
  usr/share/doc/fairwaydex/changelog.gz
)
for side in 16 24 32 48 64 128 256; do
  expected+=("usr/share/icons/hicolor/${side}x${side}/apps/$id.png")
done
# The player's guide, as the program shows it: its page and every picture in the source.
for file in "$here"/data/guide/index.html "$here"/data/guide/*.png; do
  expected+=("usr/share/doc/fairwaydex/guide/$(basename "$file")")
done
dpkg-deb --fsys-tarfile "$package" | tar -t | grep -v '/$' | sed 's|^\./||' | sort > "$work/files"
printf '%s\n' "${expected[@]}" | sort > "$work/expected"
diff -u "$work/expected" "$work/files" || fail "the package holds other files than the program's"

root="$work/root"
dpkg -x "$package" "$root"
for side in 16 24 32 48 64 128 256; do
  file -b "$root/usr/share/icons/hicolor/${side}x${side}/apps/$id.png" | grep -q "^PNG image data, $side x $side," ||
    fail "the ${side}x${side} icon is not a $side x $side PNG"
done
file -b "$root/usr/share/icons/hicolor/scalable/apps/$id.svg" | grep -q '^SVG' || fail "the scalable icon is not SVG"

# Every picture the guide names is there beside it, so that a web browser shows it too.
guide="$root/usr/share/doc/fairwaydex/guide"
for picture in $(grep -o '<img src="[^"]*"' "$guide/index.html" | sed 's/^<img src="//; s/"$//'); do
  file -b "$guide/$picture" | grep -q '^PNG image data' || fail "the guide's picture $picture is not in the package"
done

echo "check-install: desktop-file-validate"
entry="$root/usr/share/applications/$id.desktop"
validated="$(desktop-file-validate "$entry" 2>&1)" || fail "the desktop entry is not valid: $validated"
[ -z "$validated" ] || fail "the desktop entry has warnings or hints: $validated"
# Shown once in the menus (among Games), and a received list opens with the program.
grep -qx 'Categories=Game;' "$entry" || fail "the desktop entry's categories are not Game alone"
grep -qx 'Exec=fairwaydex %F' "$entry" || fail "the desktop entry does not pass the files it opens"
grep -q '^MimeType=\(.*;\)\?text/csv;' "$entry" || fail "the desktop entry does not open .csv files"
echo "check-install: appstreamcli validate --no-net"
appstreamcli validate --no-net --strict "$root/usr/share/metainfo/$id.metainfo.xml"
appstreamcli validate-tree --no-net --strict "$root"
echo "check-install: manual page"
warnings="$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$root/usr/share/man/man6/fairwaydex.6.gz" 2>&1 >/dev/null)"
[ -z "$warnings" ] || fail "the manual page has faults: $warnings"

echo "check-install: lintian"
lintian --fail-on error "$package"

# The unpacked program finds every library it needs and starts: on a prefix with a player it
# writes the player's own course list. Started as a player starts it, without root's power to
# pass over file permissions (the same process: the helper and capsh each hand it on by exec).
program="$root/usr/games/fairwaydex"
! ldd "$program" | grep 'not found' || fail "the unpacked program misses libraries"
home="$work/home"
mkdir -p "$home"
prefix="$home/prefix"
"$build/tools/fwx-make-prefix" demo "$prefix" --player Tester >/dev/null
list="$prefix/drive_c/Tarvesk PGA List/Tester.Course.List.csv"
HOME="$home" XDG_CONFIG_HOME="$home/.config" WINEPREFIX="$prefix" QT_QPA_PLATFORM=offscreen \
  "$here/tests/support/as_player.sh" "$program" > "$work/program.log" 2>&1 &
pid=$!
for _ in $(seq 1 300); do
  [ -s "$list" ] && break
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
if ! kill -0 "$pid" 2>/dev/null; then
  cat "$work/program.log" >&2
  fail "the unpacked program ended on its own"
fi
kill "$pid"
wait "$pid" 2>/dev/null || true
[ -s "$list" ] || { cat "$work/program.log" >&2; fail "the unpacked program wrote no course list at $list"; }
echo "check-install: the unpacked program started and wrote $list"

# A new player's home with the game in two launchers' prefixes (one Lutris-like, one
# Bottles-like) and no prefix given: the unpacked program finds both by itself, its chooser
# lists them with their numbers of courses and libraries, and the one chosen gets its own
# course list. Under Xvfb, driven by key presses; a screenshot of the chooser is left in the
# build folder.
echo "check-install: the unpacked program finds the game by itself"
"$here/tests/e2e/choose_prefix.sh" "$program" "$build/tools/fwx-make-prefix" "$build/prefix-chooser.png"
