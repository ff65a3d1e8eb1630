#!/usr/bin/env bash
# The browser test: builds the browser version when needed, then plays it in headless Chromium
# (tools/web/browser-test.mjs). Skips, and says so, when no Chromium is installed
# (tools/web/deps.sh --browser installs Debian's). CHROMIUM=path picks another browser.
set -euo pipefail
cd "$(dirname "$0")/../.."
if [ -z "${CHROMIUM:-}" ] && ! command -v chromium >/dev/null && ! command -v chromium-browser >/dev/null; then
  echo "browser test: skipped (no chromium; tools/web/deps.sh --browser installs it)"
  exit 0
fi
./play --web --build-only
if [ ! -d tools/web/node_modules/playwright-core ]; then
  (cd tools/web && npm ci --no-audit --no-fund --loglevel=error)
fi
exec node tools/web/browser-test.mjs build-web
