#!/bin/sh
# Takes every screenshot in docs/screenshots; run from the repository root after a build.
# A script whose first line is "# size WxH" is shot at that window size (else 1920x1080).
set -e
# English screens whatever the machine speaks: a first launch takes the system's language.
export LC_ALL= LC_MESSAGES= LANG=C
for script in tools/screenshots/*.zs; do
    rm -rf /tmp/shots
    size=$(sed -n '1s/^# size \([0-9]*x[0-9]*\)$/\1/p' "$script")
    ./build/zbirko --headless --seed 7 --data-dir /tmp/shots ${size:+--size "$size"} --script "$script" >/dev/null 2>&1
done
