#!/usr/bin/env bash
# Sets up the machine, builds the game in Release (incrementally) and starts it.
# Every argument goes to the game, e.g. `bash scripts/play.sh --headless` or `... --help`.
set -euo pipefail
# shellcheck source=scripts/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

bash "$TY_SCRIPTS/setup.sh"

ty_lock_builds
ty_as_user cmake -S "$TY_ROOT" -B "$TY_BUILD/release" "${TY_RELEASE_OPTIONS[@]}" >/dev/null
ty_as_user cmake --build "$TY_BUILD/release" --target throttle-yard -j"$(ty_jobs)"
ty_unlock_builds

ty_exec_as_user "$TY_BUILD/release/app/throttle-yard" "$@"
