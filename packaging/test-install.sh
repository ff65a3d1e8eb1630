#!/bin/sh
# Installs the build into a fresh prefix, moves the prefix elsewhere and runs the installed
# program there: it must find its resources beside itself, not in the source tree, and
# ZBIRKO_RESOURCES must still win.
#   test-install.sh BUILD_DIR WORK_DIR SCENARIO VERSION APP_ID
set -eu
build=$1 work=$2 scenario=$3 version=$4 id=$5
rm -rf "$work"
mkdir -p "$work"
cmake --install "$build" --prefix "$work/prefix" >/dev/null
mv "$work/prefix" "$work/moved"
prefix=$work/moved
fail() { echo "FAIL: $*"; exit 1; }

for f in bin/zbirko share/zbirko/fonts/ZbirkoSans-Regular.ttf share/zbirko/Lokalizacija/Interfejs/EngleskiInterfejs.xml \
  share/man/man6/zbirko.6 share/icons/hicolor/scalable/apps/$id.svg \
  share/icons/hicolor/48x48/apps/$id.png share/icons/hicolor/256x256/apps/$id.png \
  share/applications/$id.desktop share/metainfo/$id.metainfo.xml; do
  [ -e "$prefix/$f" ] || fail "$f was not installed"
done

out=$("$prefix/bin/zbirko" --version)
[ "$out" = "zbirko $version" ] || fail "--version printed '$out'"

run() {  # run DATA_DIR: the installed program with the scenario, its log kept
  "$prefix/bin/zbirko" --headless --seed 7 --data-dir "$1" --script "$scenario" >"$1.out" 2>&1 ||
    { cat "$1.out"; fail "the installed program failed its scenario"; }
}
(unset ZBIRKO_RESOURCES; run "$work/data")
grep -q "resource folder: $prefix/share/zbirko\$" "$work/data/zbirko.log" ||
  fail "the moved program did not use $prefix/share/zbirko: $(grep 'resource folder' "$work/data/zbirko.log")"

# The override points at a copy; the program must read from there.
cp -r "$prefix/share/zbirko" "$work/elsewhere"
(ZBIRKO_RESOURCES=$work/elsewhere; export ZBIRKO_RESOURCES; run "$work/data2")
grep -q "resource folder: $work/elsewhere\$" "$work/data2/zbirko.log" || fail "ZBIRKO_RESOURCES was not used"
rm -rf "$work"
echo "installed, moved and ran from $prefix"
