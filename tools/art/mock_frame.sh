#!/bin/sh
# Composes mock screens from the art at the 1920x1080 design size, to judge
# whether the pieces hang together: a battle frame, the level-cleared dialog
# and the cloud curtain half closed.
#
#   tools/art/mock_frame.sh OUTDIR RENDER_CHECK
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
out=$1
check=$2
m="$out/mock"
mkdir -p "$m"
font="$root/resources/fonts/ZbirkoSans-Bold.ttf"
ink='#3B2C4A'
art="$root/resources/art"

r() { # r NAME FILE [render_check size options]
    name=$1; file=$2; shift 2
    "$check" -q "$@" "$m" "$art/$file"
    mv "$m/$(echo "$art/$file" | sed 's|/|_|g; s|\.svg$||').png" "$m/$name.png"
}

r bg ../Pozadine/poz0.svg
r hero heroes/boy-shoot.svg
r e1 enemies/dino-raptor.svg
r e2 enemies/caveman-club-step.svg
r e3 enemies/dino-triceratops.svg
r bullet fx/bullet.svg
r panel ui/panel.svg
r ans ui/answer-button.svg
r ansok ui/answer-button-right.svg
r star ui/star-full.svg -w 84
r star0 ui/star-empty.svg -w 84
r pause ui/pause.svg
r bar ui/progress-bar.svg -w 700
r marker ui/progress-marker-boy.svg
r clock ui/clock.svg -w 120

# Characters stand their picture's bottom edge 16 px below the walk line (y 756).
bottom=772
h() { identify -format '%h' "$m/$1.png"; }
y_of() { echo $((bottom - $(h "$1"))); }

convert "$m/bg.png" \
    "$m/hero.png" -geometry +120+$(y_of hero) -composite \
    "$m/e1.png" -geometry +760+$(y_of e1) -composite \
    "$m/e2.png" -geometry +1120+$(y_of e2) -composite \
    "$m/e3.png" -geometry +1400+$(y_of e3) -composite \
    "$m/bullet.png" -geometry +560+580 -composite \
    "$m/panel.png" -geometry +0+760 -composite \
    "$m/ans.png" -geometry +256+884 -composite \
    "$m/ansok.png" -geometry +736+884 -composite \
    "$m/ans.png" -geometry +1216+884 -composite \
    "$m/star.png" -geometry +28+20 -composite \
    "$m/star.png" -geometry +116+20 -composite \
    "$m/star0.png" -geometry +204+20 -composite \
    "$m/bar.png" -geometry +610+44 -composite \
    "$m/marker.png" -geometry +870+22 -composite \
    "$m/clock.png" -geometry +1340+12 -composite \
    "$m/pause.png" -geometry +1772+20 -composite \
    -font "$font" -fill "$ink" -gravity Center \
    -pointsize 104 -annotate +0+273 '12 + 7 - 5 = ?' \
    -pointsize 104 -annotate -480+421 '13' -annotate +0+421 '14' -annotate +480+421 '15' \
    -pointsize 50 -annotate +440-462 '45' \
    "$out/mock-battle.png"
echo "$out/mock-battle.png"

r vig fx/vignette.svg
r frame ui/dialog-frame.svg -w 1000
r cap ui/level-caption.svg -w 760
r bstar ui/star-full.svg -w 170
r bstar0 ui/star-empty.svg -w 170
r round ui/button-round.svg
r home ui/home.svg -w 84
r restart ui/restart.svg -w 84
r next ui/next.svg -w 84
r green ui/button-green.svg -w 300
r bg3 ../Pozadine/poz3.svg
convert "$m/bg3.png" "$m/vig.png" -composite \
    "$m/frame.png" -geometry +460+190 -composite \
    "$m/cap.png" -geometry +580+110 -composite \
    "$m/bstar.png" -geometry +660+360 -composite \
    "$m/bstar.png" -geometry +875+330 -composite \
    "$m/bstar0.png" -geometry +1090+360 -composite \
    "$m/round.png" -geometry +640+620 -composite "$m/home.png" -geometry +672+650 -composite \
    "$m/round.png" -geometry +886+620 -composite "$m/restart.png" -geometry +918+650 -composite \
    "$m/round.png" -geometry +1132+620 -composite "$m/next.png" -geometry +1164+650 -composite \
    -font "$font" -fill "$ink" -gravity North -pointsize 84 -annotate +0+150 'Level 12' \
    "$out/mock-cleared.png"
echo "$out/mock-cleared.png"

r cl fx/clouds-left.svg
r cr fx/clouds-right.svg
r bg5 ../Pozadine/poz5.svg
convert "$m/bg5.png" "$m/cl.png" -geometry -420+0 -composite "$m/cr.png" -geometry +1240+0 -composite \
    "$out/mock-clouds.png"
echo "$out/mock-clouds.png"
