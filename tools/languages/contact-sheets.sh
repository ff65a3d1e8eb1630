#!/bin/sh
# Makes docs/screenshots/languages/<language>.jpg for every language (or those named): the age
# gate, the loader, the main menu and its quit dialog, settings, the educators' screen and its
# reset dialog, the heroes, the math options, a battle with the panel up, the pause screen and
# its two dialogs, the level-cleared and the failed screens and the boss introduction, each at
# 640x360, tiled by build/tools/languages/contact_sheet. Run from the repository root after a
# build:  tools/languages/contact-sheets.sh [Francuski Arapski ...]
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
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy LC_ALL= LC_MESSAGES= LANG=C

# One screen per run, so a screen that cannot be reached is named and the others still come.
# The language is stored before the scene that shows the screen loads.
shot() {
    language=$1 name=$2
    shift 2
    {
        echo "set-pref-text jezik $language"
        echo "set-pref PokrenuoIkada a"
        echo "set-pref Tezina 2"
        echo "set-pref Sabiranje a"
        echo "set-pref Igrac 1"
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

menu="load-scene 1
wait 2"
# The battle binds in the language the menu took up.
battle() {
    echo "set-pref TrenutniNivo $1"
    echo "$menu"
    echo "load-scene 2"
}
names="gate loader menu quit settings educators reset heroes math battle pause menudialog
    restart cleared failed boss"
status=0
for language in $languages; do
    shot "$language" gate "load-scene 0" "frames 3" "tap DayField" "wait 0.3" \
        "expect active NeutralAgeScreen" || status=1
    shot "$language" loader "set-pref-text PitaoZaAgeGate aaa" "load-scene 0" "wait 6" \
        "expect active ContinueDugme" || status=1
    shot "$language" menu "$menu" "expect active GlavniMeni" || status=1
    shot "$language" quit "$menu" "back" "wait 0.5" "expect active QuitEkran" || status=1
    shot "$language" settings "$menu" "tap SettingsDugme" "wait 1.5" || status=1
    shot "$language" educators "set-pref Tacni4 7" "set-pref Netacni4 3" "set-pref Tacni9 12" \
        "$menu" "tap EducatorsDugme" "wait 1.5" || status=1
    shot "$language" reset "$menu" "tap EducatorsDugme" "wait 1.5" "tap ResetDugme" "wait 0.5" \
        || status=1
    shot "$language" heroes "$menu" "tap HeroesDugme" "wait 1.5" "tap Devojka" "wait 1" \
        || status=1
    shot "$language" math "$menu" "tap PlayDugme" "wait 1.5" "expect active MatematikaEkran" \
        || status=1
    shot "$language" battle "$(battle 2)" "wait 2" "answer right" "wait 1.2" || status=1
    shot "$language" pause "$(battle 2)" "wait 2" "tap PauzaDugme" "wait 1" || status=1
    shot "$language" menudialog "$(battle 2)" "wait 2" "tap PauzaDugme" "wait 1" "tap MenuDugme" \
        "wait 0.5" "expect active QuitDialog" || status=1
    shot "$language" restart "$(battle 2)" "wait 2" "tap PauzaDugme" "wait 1" \
        "tap RestartDugme" "wait 0.5" "expect active RestartDialog" || status=1
    shot "$language" cleared "$(battle 1)" "frames 2" \
        "play right until active LevelClearedEkran within 60" "wait 3" || status=1
    shot "$language" failed "$(battle 3)" "frames 2" \
        "play wrong until active LevelFailedEkran within 120" "wait 1" || status=1
    shot "$language" boss "$(battle 5)" "wait 1.5" "expect active OpisEkran" || status=1
    set --
    for name in $names; do
        [ -f "$work/$language-$name.png" ] && set -- "$@" "$work/$language-$name.png"
    done
    [ $# -gt 0 ] && ./build/tools/languages/contact_sheet "$out/$language.jpg" "$@"
done
exit $status
