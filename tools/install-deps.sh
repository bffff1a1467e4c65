#!/usr/bin/env bash
# Installs the Debian packages one kind of work needs, and only those that are missing. Every
# script of the project calls this one helper. Needs root (or sudo) the first time.
#   run      build and start the program (./run)
#   package  build its Debian package (tools/make-package.sh)
#   test     everything ./test does: the package and its checks, the sanitizer build, the
#            Windows tests under Wine
#   windows  the Windows program and its downloads (tools/windows-build.sh)
#   guide    the player's guide's pictures (tools/guide-shots.sh)
#   bench    the benchmarks (bench/run)
#   fuzz     the fuzz targets (fuzz/run)
# Usage: tools/install-deps.sh [MODE...]   (default: run)
set -euo pipefail
base=(cmake ninja-build g++ qt6-base-dev qt6-svg-dev libgl-dev libexpected-dev)
# Qt for Windows from Debian's source (dpkg-source), the cross compiler, the icon packed by
# ImageMagick, the installer made by NSIS; GoogleTest's source and Wine run the tests, the GUI
# tests with the DejaVu fonts, without root's file permission override (capsh, libcap2-bin).
windows=(dpkg-dev g++-mingw-w64-x86-64-posix imagemagick nsis googletest wine wine64 xvfb xauth dbus-daemon python3-xlib
  fonts-dejavu-core libcap2-bin)
packages=("${base[@]}")
locales=false
for mode in "${@:-run}"; do
  case "$mode" in
    run) packages+=(xvfb xauth) ;;
    package) packages+=(dpkg-dev file) ;;
    test)
      # locales: the date texts are tested in Korean, Greek, American and German locales.
      # libcap2-bin: capsh runs the tests without root's file permission override.
      # openbox: the window manager of the end-to-end run on a desktop.
      # clang-format: the style check (tools/check-format.sh).
      packages+=(dpkg-dev file libgtest-dev xvfb xauth dbus-daemon python3-xlib imagemagick locales desktop-file-utils
        appstream lintian libcap2-bin openbox clang-format "${windows[@]}")
      locales=true ;;
    windows) packages+=("${windows[@]}") ;;
    # The program on a virtual display with a window manager, driven by keys, in one font.
    guide) packages+=(xvfb xauth dbus-daemon openbox xdotool x11-utils imagemagick fonts-dejavu-core) ;;
    # Google Benchmark, GNU time (peak memory) and Python (the report).
    bench) packages+=(libbenchmark-dev time python3) ;;
    # clang with its libFuzzer runtime.
    fuzz) packages+=(clang-14 libclang-rt-14-dev) ;;
    *) echo "install-deps: no such kind of work: $mode (run, package, test, windows, guide, bench, fuzz)" >&2; exit 2 ;;
  esac
done

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "ok installed" || missing+=("$package")
done
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
if [ ${#missing[@]} -gt 0 ]; then
  mapfile -t missing < <(printf '%s\n' "${missing[@]}" | sort -u)
  echo "Installing: ${missing[*]}" >&2
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -qq
  $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The locales the date tests run in (name, source, character set), generated when missing.
if $locales; then
  for wanted in "ko_KR.UTF-8 ko_KR UTF-8" "el_GR.UTF-8 el_GR UTF-8" "en_US en_US ISO-8859-1" "de_DE de_DE ISO-8859-1"; do
    read -r name source charset <<<"$wanted"
    if [ "$(LC_ALL="$name" locale charmap 2>/dev/null)" != "$charset" ]; then
      echo "Generating the locale $name" >&2
      $sudo localedef -i "$source" -f "$charset" "$name"
    fi
  done
fi
