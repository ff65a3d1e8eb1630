# Shared settings of the browser build scripts (sourced, not run).
: "${ZBIRKO_WEB_CACHE:=$HOME/.cache/zbirko-web}"
ZBIRKO_WEB_PREFIX="$ZBIRKO_WEB_CACHE/prefix"
export ZBIRKO_WEB_CACHE ZBIRKO_WEB_PREFIX
# Debian's emscripten finds its JavaScript helpers (acorn) among Debian's node modules, which a
# Node.js from elsewhere does not search by itself.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
command -v emcc >/dev/null || { echo "emcc not found: install Debian's emscripten (tools/web/deps.sh)" >&2; return 1; }
