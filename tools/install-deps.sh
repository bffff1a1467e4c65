#!/usr/bin/env bash
# Installs the Debian packages the utility needs ("run"), what building its Debian package needs
# too ("package") or what its tests need ("test", the package and its checks included), and only
# when one is missing. Needs root (or sudo) the first time.
set -euo pipefail
packages=(cmake ninja-build g++ qt6-base-dev qt6-svg-dev libgl-dev libexpected-dev)
if [ "${1:-run}" = "package" ] || [ "${1:-run}" = "test" ]; then
  packages+=(dpkg-dev file)
fi
if [ "${1:-run}" = "test" ]; then
  # locales: the date texts are tested in Korean, Greek, American and German locales.
  packages+=(libgtest-dev xvfb xauth python3-xlib imagemagick locales desktop-file-utils appstream lintian)
fi
if [ "${1:-run}" = "run" ]; then
  packages+=(xvfb xauth)
fi
missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "ok installed" || missing+=("$package")
done
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}" >&2
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -qq
  $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The locales the date tests run in (name, source, character set), generated when missing.
if [ "${1:-run}" = "test" ]; then
  for wanted in "ko_KR.UTF-8 ko_KR UTF-8" "el_GR.UTF-8 el_GR UTF-8" "en_US en_US ISO-8859-1" "de_DE de_DE ISO-8859-1"; do
    read -r name source charset <<<"$wanted"
    if [ "$(LC_ALL="$name" locale charmap 2>/dev/null)" != "$charset" ]; then
      echo "Generating the locale $name" >&2
      $sudo localedef -i "$source" -f "$charset" "$name"
    fi
  done
fi
