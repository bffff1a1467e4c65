#!/usr/bin/env bash
# Installs the Debian packages the utility needs ("run"), what building its Debian package needs
# too ("package") or what its tests need ("test", the package and its checks included), and only
# when one is missing. Needs root (or sudo) the first time.
set -euo pipefail
packages=(cmake ninja-build g++ qt6-base-dev qt6-svg-dev libgl-dev)
if [ "${1:-run}" = "package" ] || [ "${1:-run}" = "test" ]; then
  packages+=(dpkg-dev file)
fi
if [ "${1:-run}" = "test" ]; then
  packages+=(libgtest-dev xvfb xauth python3-xlib imagemagick desktop-file-utils appstream lintian)
fi
if [ "${1:-run}" = "run" ]; then
  packages+=(xvfb xauth)
fi
missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "ok installed" || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}" >&2
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
