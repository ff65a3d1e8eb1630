#!/bin/sh
# The main menu, the level map and a battle in every screen shape the game meets, into
# docs/screenshots/aspects/; run from the repository root after a build.
set -e
# English screens whatever the machine speaks: a first launch takes the system's language.
export LC_ALL= LC_MESSAGES= LANG=C
out=docs/screenshots/aspects
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# name and window size, at most 1280 pixels wide
for shape in 4x3:960x720 16x10:1152x720 16x9:1280x720 19.5x9:1280x591 21x9:1280x549; do
    name=${shape%%:*}
    size=${shape#*:}
    cat > "$work/shots.zs" <<SCRIPT
set-pref-text PitaoZaAgeGate aaa
set-pref-text ChildBool jeste
load-scene 1
wait 1.5
screenshot $out/main-menu-$name.png
tap PlayDugme
tap MatNextDugme
wait 1
expect active MapaEkran
screenshot $out/map-$name.png
set-pref Tezina 2
set-pref TrenutniNivo 2
set-pref Sabiranje a
set-pref Igrac 1
set-pref PokrenuoIkada a
load-scene 2
wait 2
answer right
wait 1.2
screenshot $out/battle-$name.png
SCRIPT
    rm -rf "$work/data"
    ./build/zbirko --headless --seed 7 --data-dir "$work/data" --size "$size" --script "$work/shots.zs" >/dev/null 2>&1 ||
        { echo "aspects: the $name run failed" >&2; exit 1; }
done
