#!/usr/bin/env bash
# Builds the Debian package of the utility in build-package/ (or the folder given) and prints
# its path: a Release build with Debian's hardening flags, without the tests, packed by CPack.
#   tools/make-package.sh && sudo apt install ./build-package/fairwaydex_*.deb
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$(realpath -m "${1:-$here/build-package}")"
"$here/tools/install-deps.sh" package

# The compiler and linker flags Debian builds its own packages with (hardening included);
# CMake reads them from the environment when it first configures the folder.
export DEB_BUILD_MAINT_OPTIONS="hardening=+all"
export CXXFLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
export LDFLAGS="$(dpkg-buildflags --get LDFLAGS)"

# The package is in Debian's section "games", whose programs live in /usr/games.
# The folder is built afresh; one that holds anything but an earlier build is left alone.
if [ -e "$build" ] && [ ! -f "$build/CMakeCache.txt" ]; then
  echo "make-package: $build exists and is no build folder; give another folder" >&2
  exit 2
fi
rm -rf "$build"
cmake -S "$here" --preset package -B "$build" >/dev/null
cmake --build "$build" --target package >&2
ls "$build"/fairwaydex_*.deb
