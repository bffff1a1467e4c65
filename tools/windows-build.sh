#!/usr/bin/env bash
# Builds the Windows program and its two downloads in one command:
#   <build>/fairwaydex-<version>-windows.zip        the portable program and its read-me
#   <build>/fairwaydex-<version>-windows-setup.exe  the installer (per user, no administrator)
#   <build>/SHA256SUMS                               the SHA-256 sums of the two
# Qt for Windows is built once into a cache outside the checkout (tools/windows-qt.sh) and
# reused. The icon is drawn by the Linux build's icon writer, built here too unless a Linux
# build's tools/fwx-draw-icon is given with --host-build.
# With --test, the Windows tests then run under Wine: the core and GUI tests, and the zip's and
# the installer's program started under Wine on Xvfb (screenshots are left in <build>).
# Usage: tools/windows-build.sh [--test] [--host-build LINUX-BUILD] [BUILD]   (default: build-windows)
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
test=false
host=""
build=""
while [ $# -gt 0 ]; do
  case "$1" in
    --test) test=true ;;
    --host-build) host="$(realpath "$2")"; shift ;;
    -*) sed -n '2,13p' "$0" | sed 's/^# \{0,1\}//' >&2; exit 2 ;;
    *) build="$1" ;;
  esac
  shift
done
build="$(realpath -m "${build:-$here/build-windows}")"
jobs="$(nproc)"
started=$SECONDS
step() { echo "== windows-build: $* ($((SECONDS - started)) s)" >&2; }

"$here/tools/install-deps.sh" windows

qt="$("$here/tools/windows-qt.sh")"

# The Linux build's programs this build uses: the icon writer and the fixture builder.
if [ -z "$host" ]; then
  host="$build/host"
  step "the icon writer and the fixture builder for Linux"
  cmake -S "$here" --preset default -B "$host" >/dev/null
  cmake --build "$host" -j "$jobs" --target fwx-draw-icon fwx-make-prefix >/dev/null
fi

step "the Windows program"
# Qt's toolchain file finds the Windows Qt and the host's Qt tools, and loads ours with it.
FWX_WINDOWS_QT="$qt" cmake -S "$here" --preset windows -B "$build" \
  -DFWX_DRAW_ICON="$host/tools/fwx-draw-icon" -DFWX_MAKE_PREFIX="$host/tools/fwx-make-prefix" \
  -DFWX_BUILD_TESTS="$($test && echo ON || echo OFF)" >/dev/null
cmake --build "$build" -j "$jobs"
step "the zip and the installer"
(cd "$build" && cpack -G ZIP >/dev/null && cpack -G NSIS >/dev/null)
# Beside the two downloads, their SHA-256 sums: a player checks a download against its line
# (certutil -hashfile FILE SHA256, or Get-FileHash in PowerShell; sha256sum -c elsewhere).
(cd "$build" && sha256sum fairwaydex-*-windows.zip fairwaydex-*-windows-setup.exe >SHA256SUMS)
ls -l "$build"/fairwaydex-*-windows.zip "$build"/fairwaydex-*-windows-setup.exe "$build/src/fairwaydex.exe" \
  "$build/SHA256SUMS" >&2

if $test; then
  step "the tests under Wine"
  (cd "$build" && ctest --output-on-failure -j "$jobs")
fi
step "done"
ls "$build"/fairwaydex-*-windows.zip "$build"/fairwaydex-*-windows-setup.exe "$build/SHA256SUMS"
