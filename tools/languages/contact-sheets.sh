#!/bin/sh
# Makes docs/screenshots/languages/<language>.png for every language (or those named): the main
# menu, the settings screen, a battle with the panel up, the level-cleared screen, the boss
# introduction and the math options at 640x360, tiled by build/tools/languages/contact_sheet. Run
# from the repository root after a build:  tools/languages/contact-sheets.sh [Francuski Arapski ...]
set -e
out=docs/screenshots/languages
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"
languages="$*"
if [ -z "$languages" ]; then
    languages="Engleski Francuski Spanski Ruski Nemacki Portugalski Arapski Holandski Srpski
        Hrvatski Malezijski Turski Italijanski Indonezanski Vijetnamski Grcki Danski Bugarski Ceski
        Finski Korejski Norveski Rumunski Svedski Poljski Tajlandski"
fi
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy

# One screen per run, so a screen that cannot be reached is named and the others still come.
# Every run enters the menu first: that is where the stored language is taken up.
shot() {
    language=$1 name=$2
    shift 2
    {
        echo "set-pref-text jezik $language"
        echo "set-pref PokrenuoIkada a"
        echo "set-pref Tezina 2"
        echo "set-pref Sabiranje a"
        echo "set-pref Igrac 1"
        echo "load-scene 1"
        echo "wait 2"
        printf '%s\n' "$@"
        echo "screenshot $work/$language-$name.png"
    } >"$work/$name.zs"
    rm -rf "$work/data"
    if ! ./build/zbirko --headless --seed 7 --size 640x360 --data-dir "$work/data" \
        --script "$work/$name.zs" >"$work/$name.log" 2>&1; then
        echo "$language: the $name screen failed:" >&2
        grep -i "expected\|error" "$work/$name.log" >&2 || true
        return 1
    fi
}

status=0
for language in $languages; do
    shot "$language" menu "expect active GlavniMeni" || status=1
    shot "$language" settings "tap SettingsDugme" "wait 1.5" || status=1
    shot "$language" battle "set-pref TrenutniNivo 2" "load-scene 2" "wait 2" "answer right" \
        "wait 1.2" || status=1
    shot "$language" cleared "set-pref TrenutniNivo 1" "load-scene 2" "frames 2" \
        "play right until active LevelClearedEkran within 60" "wait 3" || status=1
    shot "$language" boss "set-pref TrenutniNivo 5" "load-scene 2" "wait 1.5" \
        "expect active OpisEkran" || status=1
    shot "$language" math "tap PlayDugme" "wait 1.5" "expect active MatematikaEkran" || status=1
    set --
    for name in menu settings battle cleared boss math; do
        [ -f "$work/$language-$name.png" ] && set -- "$@" "$work/$language-$name.png"
    done
    [ $# -gt 0 ] && ./build/tools/languages/contact_sheet "$out/$language.png" "$@"
done
exit $status
