#!/bin/sh
# Takes every screenshot in docs/screenshots; run from the repository root after a build.
set -e
for script in tools/screenshots/*.zs; do
    rm -rf /tmp/shots
    ./build/zbirko --headless --seed 7 --data-dir /tmp/shots --script "$script" >/dev/null 2>&1
done
