#!/usr/bin/env bash
# Builds the Debian package and checks it as a user's machine would meet it: lintian and the
# AppStream and desktop-entry validators find no error, apt could install it here, it installs
# into a fresh root, the program its menu entry starts plays a scenario from there, and removing
# the package leaves no file behind. Skips (exit 0) where the tools are missing.
#   tools/package/check-deb.sh [SCENARIO]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
cd "$root"
scenario=$(realpath "${1:-tests/scenarios/menu_to_battle.zs}")
for tool in dpkg dpkg-deb dpkg-shlibdeps lintian appstreamcli desktop-file-validate; do
  if ! command -v "$tool" >/dev/null; then
    echo "check-deb: skipped, $tool is not installed"
    exit 0
  fi
done
work=$(mktemp -d "${TMPDIR:-/tmp}/zbirko-deb.XXXXXX")
trap 'rm -rf "$work"' EXIT
fail() { echo "check-deb: FAIL: $*" >&2; exit 1; }

deb=$(tools/package/deb.sh "$work/out")
echo "check-deb: built $(basename "$deb")"

# lintian: errors fail, warnings are shown. It warns about running as root; that is no finding.
lintian_ok=1
lintian --fail-on error "$deb" >"$work/lintian.txt" 2>&1 || lintian_ok=0
grep -v '^running with root privileges' "$work/lintian.txt" || true
[ "$lintian_ok" = 1 ] || fail "lintian found errors"

dpkg-deb -x "$deb" "$work/unpacked"
id=$(basename "$work"/unpacked/usr/share/applications/*.desktop .desktop)
desktop=$work/unpacked/usr/share/applications/$id.desktop
# Hints (such as Education and Game both being main categories) are no findings.
desktop-file-validate "$desktop" >"$work/desktop.txt" 2>&1 || { cat "$work/desktop.txt"; fail "desktop-file-validate"; }
if grep -v ': hint: ' "$work/desktop.txt"; then fail "desktop-file-validate found problems"; fi
appstreamcli validate --no-net "$work/unpacked/usr/share/metainfo/$id.metainfo.xml" >"$work/appstream.txt" 2>&1 ||
  { cat "$work/appstream.txt"; fail "appstreamcli validate"; }

# apt would find every dependency on this system (a simulation: nothing is installed).
if command -v apt-get >/dev/null; then
  apt-get install -s -qq "$deb" >"$work/apt.txt" 2>&1 || { cat "$work/apt.txt"; fail "apt-get cannot install it"; }
fi

# A fresh root with an empty package database; its dependencies are this machine's libraries.
target=$work/root
mkdir -p "$target/var/lib/dpkg/info" "$target/var/lib/dpkg/updates"
touch "$target/var/lib/dpkg/status" "$target/var/lib/dpkg/available"
dpkgr() { dpkg --root="$target" --log="$work/dpkg.log" --force-depends --force-script-chrootless "$@"; }
dpkgr -i "$deb" >"$work/install.txt" 2>&1 || { cat "$work/install.txt"; fail "dpkg -i into a fresh root"; }
find "$target" -mindepth 1 | LC_ALL=C sort >"$work/installed.txt"

# The menu entry: what it starts, and the icon it names in the sizes a menu asks for.
exec_line=$(sed -n 's/^Exec=//p' "$desktop")
program=$target$exec_line
[ -x "$program" ] || fail "the menu entry starts $exec_line, which the package does not hold"
for size in 48x48 256x256; do
  [ -f "$target/usr/share/icons/hicolor/$size/apps/$id.png" ] || fail "no $size icon named $id"
done
[ -f "$target/usr/share/icons/hicolor/scalable/apps/$id.svg" ] || fail "no scalable icon named $id"
"$program" --version | grep -q '^zbirko ' || fail "--version"

# The installed program plays a scenario headless; it reads its resources from the root and
# writes only to the data folder it is given.
data=$work/data
(unset ZBIRKO_RESOURCES; SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy \
  "$program" --headless --seed 7 --data-dir "$data" --script "$scenario") >"$work/run.txt" 2>&1 ||
  { cat "$work/run.txt"; fail "the installed program failed $(basename "$scenario")"; }
grep -q "resource folder: $target/usr/share/zbirko\$" "$data/zbirko.log" ||
  fail "the installed program did not read $target/usr/share/zbirko: $(grep 'resource folder' "$data/zbirko.log")"
find "$target" -mindepth 1 | LC_ALL=C sort | diff "$work/installed.txt" - >/dev/null ||
  fail "running the program changed files inside the root"

dpkgr --purge zbirko >"$work/remove.txt" 2>&1 || { cat "$work/remove.txt"; fail "dpkg --purge"; }
left=$(find "$target" -mindepth 1 ! -path "$target/var" ! -path "$target/var/lib" ! -path "$target/var/lib/dpkg" \
  ! -path "$target/var/lib/dpkg/*")
[ -z "$left" ] || fail "removing the package left: $left"
grep -q '^Package: zbirko$' "$target/var/lib/dpkg/status" && fail "the package database still lists zbirko"
echo "check-deb: lintian, appstream and desktop entry clean; installed, played $(basename "$scenario"), removed, nothing left"
