#!/bin/bash
# Regenerates every sound of the game under resources/sounds/ and checks the
# result. The output is deterministic: the same Debian packages give the same
# files byte for byte. Needs: sox, espeak-ng, vorbis-tools, python3-numpy.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
out="$(cd "$here/../.." && pwd)/resources/sounds"
py=/usr/bin/python3

missing=()
command -v sox >/dev/null || missing+=(sox)
command -v espeak-ng >/dev/null || missing+=(espeak-ng)
command -v oggenc >/dev/null || missing+=(vorbis-tools)
"$py" -c 'import numpy' 2>/dev/null || missing+=(python3-numpy)
if ((${#missing[@]})); then
    echo "missing Debian packages: ${missing[*]}" >&2
    echo "install them with: apt-get install ${missing[*]}" >&2
    exit 1
fi

# Old clips are removed first so a renamed or dropped clip cannot linger.
rm -rf "$out/effects" "$out/enemies" "$out/music" "$out/voices"
mkdir -p "$out/effects" "$out/enemies" "$out/music" "$out/voices"

"$py" "$here/effects.py" "$out/effects"
"$py" "$here/enemies.py" "$out/enemies"
"$py" "$here/music.py" "$out/music"
"$py" "$here/voices.py" "$out/voices"
"$py" "$here/check.py" "$out"
