#!/usr/bin/env bash
# Finds a winning run of every level (or of the levels named) with the headless game and stores
# it in content/runs/level-NN.tyrun, several levels at a time. Prints each level's search time.
# With TY_STARS=3 the runs must collect every star and go to content/runs/level-NN-3star.tyrun.
# Each search starts from the level's stored run where there is one (for three stars: its
# three-star run, or else its winning run), as far as that still rides (run-search --from).
# Run it after a change to the bike or a level, then run the tests (test_runs checks them).
#
#   bash scripts/find-runs.sh [LEVEL ...]      (TY_JOBS: levels searched at once; TY_STARS: 0 or 3;
#                                               TY_MINUTES: search time a level, 10)
set -euo pipefail
# shellcheck source=scripts/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

jobs="$(ty_jobs)"
cd "$TY_ROOT"
ty_as_user cmake -S . -B build/release "${TY_RELEASE_OPTIONS[@]}" >/dev/null
ty_as_user cmake --build build/release -j"$jobs" --target run-search throttle-yard
levels=("$@")
if [[ ${#levels[@]} -eq 0 ]]; then
  mapfile -t levels < <(seq 1 20)
fi
ty_as_user mkdir -p content/runs build/run-search
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy THROTTLE_YARD_DATA_DIR="$TY_BUILD/run-search"
export TY_STARS="${TY_STARS:-0}" TY_MINUTES="${TY_MINUTES:-10}"
printf '%s\n' "${levels[@]}" |
  xargs -P "$jobs" -I{} sh -c 'nn=$(printf %02d {}); from=""
    for f in "content/runs/level-$nn$([ "$TY_STARS" = 3 ] && echo -3star).tyrun" \
      "content/runs/level-$nn.tyrun"; do [ -z "$from" ] && [ -f "$f" ] && from="--from $f"; done
    build/release/tools/run-search {} --minutes "$TY_MINUTES" --stars "$TY_STARS" $from \
      2>build/run-search/level-{}-stars$TY_STARS.log \
    || echo "{\"level\":{},\"stars\":$TY_STARS,\"found\":false}"'
