#!/usr/bin/env bash
# The browser build's test: builds build/web (scripts/web.sh --no-serve), installs the browser
# driver from the npm registry once (tests/web, pinned by its lock file) and runs
# tests/web/browser-test.mjs, which drives Debian's Chromium headless against a loopback server.
# Extra arguments go to the test (--pictures DIR, --figures).
set -euo pipefail
# shellcheck source=scripts/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

bash "$TY_SCRIPTS/web.sh" --no-serve
tests="$TY_ROOT/tests/web"
lock_sum="$(sha1sum "$tests/package-lock.json" | cut -c1-40)"
if [[ "$(cat "$tests/node_modules/.ty-lock" 2>/dev/null)" != "$lock_sum" ]]; then
  ty_section "Browser driver (npm ci)"
  (cd "$tests" && npm ci --no-audit --no-fund --ignore-scripts)
  echo "$lock_sum" >"$tests/node_modules/.ty-lock"
fi
native=()
if [[ -x "$TY_BUILD/release/app/throttle-yard" ]]; then
  native=(--native "$TY_BUILD/release/app/throttle-yard")
fi
ty_section "Browser test (Chromium)"
node "$tests/browser-test.mjs" "$TY_BUILD/web" "${native[@]}" "$@"
