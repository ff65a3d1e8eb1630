#!/bin/sh
# Renders every SVG under resources/art with the game's loader and lays them
# out on contact sheets, one per folder, plus a mock battle frame.
#
#   tools/art/contact_sheet.sh [OUTDIR]        (default /tmp/art-sheets)
#
# Needs gcc, SDL2 + SDL2_image dev files and ImageMagick (montage, convert).
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
out=${1:-/tmp/art-sheets}
png="$out/png"
check="$out/render_check"
mkdir -p "$png"

command -v montage >/dev/null || { echo "ImageMagick missing: apt-get install imagemagick" >&2; exit 1; }
gcc -O2 -Wall "$here/render_check.c" $(pkg-config --cflags --libs sdl2 SDL2_image) -o "$check"

cd "$root/resources/art"
# Markup the loader ignores would silently drop parts of a picture.
if grep -l -E '<(text|filter|mask|clipPath|pattern|use|style|image)[ >/]' $(find . ../Pozadine -name '*.svg') 2>/dev/null; then
    echo "the files above use markup the game's loader ignores" >&2
    exit 1
fi

# The backgrounds live beside the art, under the path the game loads.
for dir in $(find . -mindepth 1 -maxdepth 1 -type d | sort) ../Pozadine; do
    d=$(basename "$dir")
    rm -rf "${png:?}/$d"; mkdir -p "$png/$d"
    # Backgrounds and full-screen pieces at a quarter size, the rest at design size.
    case $d in
        Pozadine) "$check" -q -s 0.25 "$png/$d" $(find "$dir" -name '*.svg' | sort) ;;
        *) "$check" -q "$png/$d" $(find "$dir" -name '*.svg' | sort) ;;
    esac
    # A light checker behind the art shows what is transparent.
    montage -label '%t' -pointsize 18 -background '#d8d8e0' -geometry '400x400>+10+10' -tile 5x \
        -texture pattern:checkerboard "$png/$d"/*.png "$out/sheet-$d.png" 2>/dev/null ||
    montage -label '%t' -background '#d8d8e0' -geometry '400x400>+10+10' -tile 5x "$png/$d"/*.png "$out/sheet-$d.png"
    echo "$out/sheet-$d.png"
done

sh "$here/mock_frame.sh" "$out" "$check"
