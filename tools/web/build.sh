#!/usr/bin/env bash
# Builds the browser version into build-web/: index.html, zbirko.js, zbirko.wasm, zbirko.data,
# their gzipped twins and files.json (the unpacked sizes, for the page's loading bar).
set -euo pipefail
cd "$(dirname "$0")/../.."
tools/web/deps.sh
source tools/web/env.sh
nice tools/web/build-deps.sh
cmake --preset web >/dev/null
cmake --build --preset web --target zbirko

out=build-web
for f in zbirko.js zbirko.wasm zbirko.data; do cp "$out/cmake/$f" "$out/$f"; done
cp tools/web/index.html "$out/index.html"
size() { stat -c %s "$1"; }
printf '{"zbirko.wasm": %s, "zbirko.data": %s, "zbirko.js": %s}\n' \
  "$(size $out/zbirko.wasm)" "$(size $out/zbirko.data)" "$(size $out/zbirko.js)" >"$out/files.json"
total=0
for f in index.html zbirko.js zbirko.wasm zbirko.data files.json; do
  gzip -9 -n -k -f "$out/$f"
  total=$((total + $(size "$out/$f.gz")))
  printf '%-12s %9s bytes, gzipped %9s\n' "$f" "$(size "$out/$f")" "$(size "$out/$f.gz")"
done
echo "first visit, gzipped: $total bytes"
