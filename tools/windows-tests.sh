#!/usr/bin/env bash
# Builds the core tests for Windows with mingw-w64 and runs them under Wine in a fresh prefix,
# with the game's registry keys imported into its 32-bit view the way the game's installer
# leaves them. Installs the cross compiler and Wine when missing (Debian packages).
# Usage: tools/windows-tests.sh [build folder]   (default: build-test-win beside this folder)
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$here/build-test-win}"
started=$SECONDS
step() { echo "== windows-tests: $* ($((SECONDS - started)) s)" >&2; }

step "packages"
packages=(cmake ninja-build g++-mingw-w64-x86-64-posix googletest libexpected-dev wine wine64)
missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "ok installed" || missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}" >&2
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -qq
  $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

step "build"
# Unoptimised: this run checks behaviour on Windows, and it compiles in two thirds of the time.
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$here/cmake/mingw-w64.cmake" \
  -DCMAKE_BUILD_TYPE= -DFWX_BUILD_UI=OFF -DFWX_BUILD_BENCH=OFF -DFWX_BUILD_FUZZ=OFF >/dev/null
cmake --build "$build" -j 2 --target fairwaydex_core_tests

step "wine prefix"
prefix="$(mktemp -d)"
export WINEPREFIX="$prefix"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="  # no prompts to install Mono or Gecko
# Central European time, which Wine takes over from the host for the local-time tests.
export TZ="CET-1CEST,M3.5.0,M10.5.0/3"
cleanup() {
  wineserver -k 2>/dev/null || true
  rm -rf "$prefix"
}
trap cleanup EXIT
wine wineboot --init >/dev/null 2>&1

# The game's keys as its installer writes them: each library's "Filename" before its "Name",
# a name outside ASCII, a quoted name, a key that only holds another key.
{
  iconv -f UTF-8 -t WINDOWS-1252 | sed 's/$/\r/'
} >"$prefix/drive_c/game-keys.reg" <<'EOF'
REGEDIT4

[HKEY_LOCAL_MACHINE\SOFTWARE\Sierra on-line\PGAGOLF\3.0\Libraries\Harbour Town]
"Filename"="C:\\Golf3\\Libs\\Harbour.lib"
"Name"="Harbour Town"

[HKEY_LOCAL_MACHINE\SOFTWARE\Sierra on-line\PGAGOLF\3.0\Libraries\Café Objects]
"Filename"="C:\\Golf3\\Libs\\Café.lib"
"Name"="Café \"Objects\""
"Version"=dword:00000003

[HKEY_LOCAL_MACHINE\SOFTWARE\Sierra on-line\PGAGOLF\3.0\Libraries\alpine]
"Name"="Alpine"

[HKEY_LOCAL_MACHINE\SOFTWARE\Sierra on-line\PGAGOLF\3.0\Libraries\Extra Packs\Dune Pack]
"Filename"="C:\\Golf3\\Libs\\Dune.lib"
"Name"="Dune Pack"

[HKEY_LOCAL_MACHINE\SOFTWARE\Sierra on-line\PGAGOLF\3.0\Courses\Pebble Cove]
"Filename"="C:\\Golf3\\Courses\\Pebble Cove.crs"
"Name"="Pebble Cove"
"Holes"=dword:00000012

EOF
wine reg import 'C:\game-keys.reg' /reg:32 >/dev/null

step "tests under Wine"
status=0
FWX_GAME_KEYS_IMPORTED=1 wine "$build/tests/fairwaydex_core_tests.exe" || status=$?
step "done, exit status $status"
exit "$status"
