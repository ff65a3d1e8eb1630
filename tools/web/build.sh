#!/usr/bin/env bash
# Builds the browser version into build-web/: index.html, the program (zbirko.HASH.js and
# zbirko.HASH.wasm) and its data (zbirko.HASH.data) named after their contents, files.json
# (their names, sizes and SHA-256 sums, for the page's loading bar and its check), the service
# worker and manifest for offline play, the loader's pictures, the privacy page, and the
# gzipped twin of each.
set -euo pipefail
cd "$(dirname "$0")/../.."
tools/web/deps.sh
source tools/web/env.sh
nice tools/web/build-deps.sh
cmake --preset web >/dev/null
cmake --build --preset web --target zbirko

out=build-web
rm -f "$out"/zbirko.* "$out"/*.gz
size() { stat -c %s "$1"; }
sum() { sha256sum "$1" | cut -d' ' -f1; }
declare -A named
for kind in js wasm data; do
  from="$out/cmake/zbirko.$kind"
  name="zbirko.$(sum "$from" | cut -c1-16).$kind"
  cp "$from" "$out/$name"
  named[$kind]=$name
done
entry() { printf '"%s": {"name": "%s", "size": %s, "sha256": "%s"}' "$1" "$2" "$(size "$out/$2")" "$(sum "$out/$2")"; }
printf '{%s, %s, %s}\n' "$(entry wasm "${named[wasm]}")" "$(entry data "${named[data]}")" \
  "$(entry js "${named[js]}")" >"$out/files.json"
cp tools/web/index.html "$out/index.html"
cp tools/web/manifest.webmanifest "$out/manifest.webmanifest"
cp resources/art/heroes/boy.svg "$out/boy.svg"
cp resources/art/heroes/girl.svg "$out/girl.svg"
cp tools/web/icon.svg "$out/icon.svg"
cp resources/privacy-policy-made-kids-apps/index.html "$out/privacy.html"
shell=(index.html files.json manifest.webmanifest icon.svg boy.svg girl.svg privacy.html)
# The worker's cache is named after everything it keeps, so any change makes a new one.
build=$(cd "$out" && cat "${shell[@]}" "${named[@]}" | sha256sum | cut -c1-16)
list=$(printf '"%s", ' "${shell[@]}" "${named[js]}" "${named[wasm]}" "${named[data]}")
sed -e "s/@BUILD@/$build/" -e "s/@FILES@/[${list%, }]/" tools/web/sw.js >"$out/sw.js"
total=0
for f in index.html "${named[js]}" "${named[wasm]}" "${named[data]}" files.json sw.js manifest.webmanifest \
  icon.svg boy.svg girl.svg privacy.html; do
  gzip -9 -n -k -f "$out/$f"
  total=$((total + $(size "$out/$f.gz")))
  printf '%-28s %9s bytes, gzipped %9s\n' "$f" "$(size "$out/$f")" "$(size "$out/$f.gz")"
done
echo "first visit, gzipped: $total bytes"
