#!/usr/bin/env bash
# Installs the Debian packages the game needs to build, test and run; nothing else is fetched.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libsqlite3-dev libpugixml-dev libfribidi-dev libespeak-ng-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  sqlite3  # the report's CSV is checked by importing it as a spreadsheet-minded tool would
)
if [ "${ZBIRKO_NEEDS_DISPLAY:-0}" = 1 ]; then packages+=(xvfb xauth); fi
# Only the fuzz stage (tests/fuzz/run) needs clang and its libFuzzer runtime.
if [ "${ZBIRKO_FUZZ:-0}" = 1 ]; then packages+=(clang libclang-rt-14-dev); fi
# Only the Debian package (tools/package/deb.sh) needs dpkg-shlibdeps and dpkg-buildflags.
if [ "${ZBIRKO_PACKAGE:-0}" = 1 ]; then packages+=(dpkg-dev); fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
