#!/usr/bin/env bash
# Draws the installed icon as a menu shows it, at 48 and 256 px, on a light and a dark panel
# with its name below: docs/screenshots/icon-48.png and icon-256.png (ImageMagick). The icon
# PNGs are taken pixel for pixel, unscaled.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
cd "$root"
font=resources/fonts/ZbirkoSans-Regular.ttf
for px in 48 256; do
  tile=$((px + 112))
  label=$((px < 100 ? 16 : 26))
  panels=()
  for colours in "#F6F5F4 #2E3436" "#242424 #FFFFFF"; do
    read -r background ink <<<"$colours"
    out=$(mktemp --suffix=.png)
    convert -size "${tile}x$((px + 24 + label * 3))" "xc:$background" \
      packaging/icons/zbirko-$px.png -gravity north -geometry +0+24 -composite \
      -font "$font" -pointsize "$label" -fill "$ink" -gravity north -annotate +0+$((px + 24 + label / 2)) Zbirko \
      "$out"
    panels+=("$out")
  done
  convert "${panels[@]}" +append +repage -depth 8 docs/screenshots/icon-$px.png
  rm -f "${panels[@]}"
  echo "wrote docs/screenshots/icon-$px.png"
done
