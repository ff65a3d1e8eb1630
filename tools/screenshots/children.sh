#!/bin/sh
# The children's screens ("Who is playing?" with 2, 6 and 40 children, the grown-up check and
# the list) at 1920x1080, 1024x768 and a portrait phone, in English, Arabic and Thai, into
# docs/screenshots/children/; run from the repository root after a build.
set -e
export LC_ALL= LC_MESSAGES= LANG=C
out=docs/screenshots/children
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Names as a class would have them, in many scripts; child 1 is "Player 1".
names="Ana Luka Мила مريم สมชาย Noah Sofia Иван Lea Mateo 민준 Zoé Amir Yuki Jonas Ελένη Olivia Mehmet Ana-Marija Nguyễn"

# `add FROM TO`: the lines that add children FROM to TO (2 to 40) with the names above, round.
add() {
    i=0
    for round in 1 2; do
        for child in $names; do
            i=$((i + 1))
            id=$((i + 1))
            [ $id -lt "$1" ] && continue
            [ $id -gt "$2" ] && return 0
            [ $round = 2 ] && child="$child $round"
            echo "child add \"$child\" $(( (id - 1) % 12 + 1 ))"
        done
    done
}

for lang in Engleski:en Arapski:ar Tajlandski:th; do
    jezik=${lang%%:*}
    code=${lang#*:}
    for shape in 1920x1080:1920x1080 1024x768:1024x768 phone:720x1280; do
        name=${shape%%:*}
        size=${shape#*:}
        {
            echo "set-pref-text PitaoZaAgeGate aaa"
            echo "set-pref-text ChildBool nije"
            echo "set-pref-text jezik $jezik"
            echo "set-pref PokrenuoIkada a"
            add 2 2
            echo "load-scene 1"
            echo "wait 1"
            echo "screenshot $out/picker-2-$code-$name.png"
            add 3 6
            echo "send KontrolaSve PromeniStanje 8"
            echo "wait 1"
            echo "screenshot $out/picker-6-$code-$name.png"
            echo "child pick Ana"
            echo "tap EducatorsDugme"
            echo "tap DecaDugme"
            echo "wait 0.5"
            echo "type BrojField 4"
            echo "press DrziDugme"
            echo "wait 1.4"
            echo "screenshot $out/check-$code-$name.png"
            echo "release DrziDugme"
            echo "child pass-check"
            echo "wait 0.5"
            echo "screenshot $out/list-$code-$name.png"
            add 7 40
            echo "send KontrolaSve PromeniStanje 8"
            echo "wait 1"
            echo "screenshot $out/picker-40-$code-$name.png"
        } > "$work/shots.zs"
        rm -rf "$work/data"
        ./build/zbirko --headless --seed 7 --data-dir "$work/data" --size "$size" --script "$work/shots.zs" >/dev/null 2>&1 ||
            { echo "children: the $code $name run failed (script in $work/shots.zs)" >&2; trap - EXIT; exit 1; }
    done
done
