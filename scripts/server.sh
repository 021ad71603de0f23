#!/usr/bin/env bash
# Sets up the machine, builds the leaderboard server in Release (incrementally) and starts it on
# 127.0.0.1:8080 with its SQLite database in build/server-data (or --data-dir DIR). Every
# argument goes to the server, e.g. `bash scripts/server.sh --port 9000` or `... --help`.
set -euo pipefail
# shellcheck source=scripts/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

bash "$TY_SCRIPTS/setup.sh"

ty_lock_builds
ty_as_user cmake -S "$TY_ROOT" -B "$TY_BUILD/release" "${TY_RELEASE_OPTIONS[@]}" >/dev/null
ty_as_user cmake --build "$TY_BUILD/release" --target throttle-yard-server -j"$(ty_jobs)"
ty_unlock_builds

ty_exec_as_user "$TY_BUILD/release/server/throttle-yard-server" --host 127.0.0.1 --port 8080 \
  --data-dir "$TY_BUILD/server-data" "$@"
