#!/usr/bin/env bash
# Builds a static Qt for 64-bit Windows with mingw-w64, once, and prints the folder it is
# installed in. Later runs with the same Qt version and the same configuration print the cached
# folder at once.
#
# The source is Debian's qt6-base, the same version as the host's Qt (whose moc, rcc and uic the
# cross build uses through QT_HOST_PATH), fetched by apt through a temporary deb-src entry: the
# machine's own apt configuration stays as it was. Debian's patches are applied (its security
# fixes among them). Only what the utility and its tests use is built: Core, Gui, Widgets and
# Test, the windows and offscreen platforms, the Windows styles.
#
# The cache: ${XDG_CACHE_HOME:-~/.cache}/fairwaydex/qt-<version>-mingw-<key>, where the key is a
# hash of the configure options below and of the compiler set-up (cmake/mingw-w64.cmake). A
# build that stops half way is never taken for a finished one: Qt is installed into a temporary
# folder that is renamed when complete.
#
# Usage: tools/windows-qt.sh [--cached]   (the Qt folder on stdout, progress on stderr)
#        --cached: only say whether it is built: its folder and status 0, or status 1.
#        FWX_JOBS=n sets the parallel compile jobs (default: the number of cores).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
toolchain="$here/cmake/mingw-w64.cmake"
jobs="${FWX_JOBS:-$(nproc)}"
started=$SECONDS
step() { echo "== windows-qt: $* ($((SECONDS - started)) s)" >&2; }

host_version="$(dpkg-query -W -f='${Version}' qt6-base-dev)"  # e.g. 6.4.2+dfsg-10
qt_version="${host_version%%[+-]*}"

# What is left out, and why:
# - modules and features the utility does not use (no network, database, XML, D-Bus, printing,
#   OpenGL or Vulkan, no concurrency framework, no graphics view, MDI, Markdown or ODF text);
# - HarfBuzz text shaping: every text the utility shows is Windows-1252 (the game's names),
#   which Windows' own font engine lays out without it;
# - JPEG and GIF pictures: the utility reads none;
# - tablets: Debian's source has no wintab headers.
# Dynamic GL must go with OpenGL, or the windows platform does not compile; DirectWrite 3 must
# go with Direct2D, whose build alone holds the DirectWrite 3 font database that the windows
# platform asks for (Windows' own GDI font database, its default, stays).
configure_options=(
  -DCMAKE_BUILD_TYPE=Release
  -DFEATURE_optimize_size=ON
  -DBUILD_SHARED_LIBS=OFF
  -DQT_BUILD_EXAMPLES=OFF
  -DQT_BUILD_TESTS=OFF
  -DQT_BUILD_BENCHMARKS=OFF
  -DQT_BUILD_TOOLS_WHEN_CROSSCOMPILING=OFF
  -DFEATURE_androiddeployqt=OFF
  -DFEATURE_sql=OFF
  -DFEATURE_network=OFF
  -DFEATURE_dbus=OFF
  -DFEATURE_xml=OFF
  -DFEATURE_printsupport=OFF
  -DFEATURE_opengl=OFF
  -DFEATURE_dynamicgl=OFF
  -DFEATURE_vulkan=OFF
  -DFEATURE_concurrent=OFF
  -DFEATURE_tabletevent=OFF
  -DFEATURE_direct2d=OFF
  -DFEATURE_directwrite3=OFF
  -DFEATURE_harfbuzz=OFF
  -DFEATURE_jpeg=OFF
  -DFEATURE_gif=OFF
  -DFEATURE_textmarkdownreader=OFF
  -DFEATURE_textmarkdownwriter=OFF
  -DFEATURE_textodfwriter=OFF
  -DFEATURE_graphicsview=OFF
  -DFEATURE_mdiarea=OFF
  -DFEATURE_system_zlib=OFF
  -DFEATURE_system_pcre2=OFF
  -DFEATURE_system_freetype=OFF
  -DFEATURE_system_png=OFF
  -DFEATURE_system_doubleconversion=OFF
)

key="$(printf '%s\n' "$qt_version" "${configure_options[@]}" | cat - "$toolchain" | sha256sum | cut -c1-12)"
cache="${XDG_CACHE_HOME:-$HOME/.cache}/fairwaydex"
qt="$cache/qt-$qt_version-mingw-$key"
cached() {
  [ -f "$qt/lib/cmake/Qt6/Qt6Config.cmake" ] || return 1
  step "cached: $qt"
  echo "$qt"
}
cached && exit 0
[ "${1:-}" != "--cached" ] || exit 1

# One build at a time: a second run waits for the first and then takes what it built.
mkdir -p "$cache"
exec 9>"$cache/qt-$qt_version-mingw-$key.lock"
flock 9
cached && exit 0

step "Qt $qt_version for Windows is not cached yet: building it into $qt"
work="$cache/qt-$qt_version-mingw-$key.work"
rm -rf "$work" "$qt.partial"
mkdir -p "$work/apt/lists/partial" "$work/download"

step "source (Debian's qt6-base $host_version)"
# shellcheck disable=SC1091
suite="$(. /etc/os-release && echo "$VERSION_CODENAME")"
echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian $suite main" \
  >"$work/apt/sources.list"
apt_options=(-q -o "Dir::Etc::SourceList=$work/apt/sources.list" -o Dir::Etc::SourceParts=/dev/null
  -o "Dir::State::Lists=$work/apt/lists" -o "Dir::Cache=$work/apt" -o APT::Sandbox::User=root)
apt-get "${apt_options[@]}" update >/dev/null
(cd "$work/download" && apt-get "${apt_options[@]}" source --download-only "qt6-base=$host_version" >/dev/null)
dpkg-source --no-check -x "$work/download/qt6-base_${host_version#*:}.dsc" "$work/source" >/dev/null

step "configure"
cmake -S "$work/source" -B "$work/build" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_INSTALL_PREFIX="$qt.partial" \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  "${configure_options[@]}" >"$work/configure.log" 2>&1 || { tail -n 40 "$work/configure.log" >&2; exit 1; }

step "build with $jobs jobs (about $(ninja -C "$work/build" -n | grep -c '^\[') steps)"
cmake --build "$work/build" -j "$jobs" >"$work/build.log" 2>&1 || { tail -n 40 "$work/build.log" >&2; exit 1; }
cmake --install "$work/build" >/dev/null
mv "$qt.partial" "$qt"
rm -rf "$work"
step "built: $qt"
echo "$qt"
