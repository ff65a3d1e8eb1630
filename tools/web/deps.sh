#!/usr/bin/env bash
# Installs the Debian packages of the browser build: emscripten, and what apt-get source needs
# (the deb-src lines, dpkg-dev), and qrencode for the address of `./play --web --lan`. With
# --browser also Chromium for the browser test.
set -euo pipefail
packages=(emscripten dpkg-dev cmake ninja-build pkg-config make gcc tcl gzip python3 nodejs qrencode)
if [ "${1:-}" = "--browser" ]; then packages+=(chromium); fi

sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
sources=/etc/apt/sources.list.d/zbirko-src.sources
fresh=0
if ! grep -rqs '^Types:.*deb-src\|^deb-src' /etc/apt/sources.list /etc/apt/sources.list.d/; then
  echo "Enabling Debian's source packages ($sources)"
  . /etc/os-release
  $sudo tee "$sources" >/dev/null <<SRC
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: ${VERSION_CODENAME} ${VERSION_CODENAME}-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SRC
  fresh=1
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
export DEBIAN_FRONTEND=noninteractive
if [ ${#missing[@]} -gt 0 ] || [ $fresh = 1 ]; then $sudo apt-get update -qq; fi
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
