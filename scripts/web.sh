#!/usr/bin/env bash
# Builds the browser build into build/web/ (index.html, throttle-yard.js, .wasm, .data: plain
# static files) and serves it on http://127.0.0.1:8000 (loopback only).
#
#   bash scripts/web.sh              build, then serve until Ctrl+C
#   bash scripts/web.sh --no-serve   build only
#   TY_WEB_PORT=8080 bash scripts/web.sh
#
# The libraries come from Debian's source packages, built once into a cache (scripts/web-deps.sh,
# TY_WEB_CACHE). Run scripts/setup.sh first (as root) on a fresh machine.
set -euo pipefail
# shellcheck source=scripts/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

serve=1
for arg in "$@"; do
  case "$arg" in
    --no-serve) serve=0 ;;
    *)
      echo "web.sh: unknown option '$arg' (--no-serve builds without serving)" >&2
      exit 2
      ;;
  esac
done

jobs="$(ty_jobs)"
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"
for tool in emcmake emcc node; do
  if ! command -v "$tool" >/dev/null; then
    echo "web.sh: $tool not found; run 'bash scripts/setup.sh' as root first" >&2
    exit 1
  fi
done

ty_section "Libraries for WebAssembly"
mapfile -t prefixes < <(TY_JOBS="$jobs" bash "$TY_SCRIPTS/web-deps.sh")
prefix_list="$(IFS=';' && echo "${prefixes[*]}")"

ty_section "Browser build (build/web)"
cmake_dir="$TY_BUILD/web-cmake"
emcmake cmake -S "$TY_ROOT" -B "$cmake_dir" -DCMAKE_BUILD_TYPE=Release \
  -DTY_BUILD_TESTS=OFF -DTY_BUILD_BENCH=OFF -DTY_WEB_PREFIXES="$prefix_list" >/dev/null
cmake --build "$cmake_dir" -j"$jobs" --target throttle-yard

out="$TY_BUILD/web"
mkdir -p "$out"
for f in throttle-yard.js throttle-yard.wasm throttle-yard.data; do
  cp "$cmake_dir/app/$f" "$out/$f.new"
  mv "$out/$f.new" "$out/$f"
done
cp "$TY_ROOT/web/index.html" "$TY_ROOT/web/page.js" "$TY_ROOT/web/loading.svg" "$out/"
# Compressed copies, for hosts that serve precompressed files (and for the size figure).
for f in throttle-yard.js throttle-yard.wasm throttle-yard.data index.html page.js; do
  gzip -9 -n -c "$out/$f" >"$out/$f.gz"
done
total=$(cat "$out"/*.gz "$out/loading.svg" | wc -c)
echo "web.sh: built $out ($((total / 1024)) KiB compressed)"

if [[ $serve -eq 1 ]]; then
  port="${TY_WEB_PORT:-8000}"
  echo "web.sh: serving on http://127.0.0.1:$port/ (Ctrl+C stops)"
  exec python3 -m http.server "$port" --bind 127.0.0.1 --directory "$out"
fi
