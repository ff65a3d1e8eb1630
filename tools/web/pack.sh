#!/usr/bin/env bash
# Copies what the page needs of resources/ into the pack folder. The folder and its stamp are
# replaced only when something changed, so an unchanged pack does not relink the program.
set -euo pipefail
from="$1" to="$2"
fresh="$to.new"
rm -rf "$fresh" && mkdir -p "$fresh"
tar -C "$from" --exclude=README.md --exclude="*.py" -cf - . | tar -C "$fresh" -xf -
if [ -d "$to" ] && diff -rq "$fresh" "$to" >/dev/null; then
  rm -rf "$fresh"
else
  rm -rf "$to" && mv "$fresh" "$to" && touch "$to.stamp"
fi
