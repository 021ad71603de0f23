# shellcheck shell=bash
# Shared helpers for play.sh and test.sh (sourced, not run).
#
# Privileges: on a fresh machine the scripts run as root so that setup.sh can install packages.
# When that root comes from sudo and the checkout belongs to the user who called sudo, the builds,
# the tests and the game run as that user again, so build/ never fills with root-owned files and
# the game finds the player's own save and sound session.

TY_SCRIPTS="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
TY_ROOT="$(dirname "$TY_SCRIPTS")"
TY_BUILD="$TY_ROOT/build"

ty_section() {
  printf '\n==== %s ====\n' "$*"
}

ty_jobs() {
  if [[ -n "${TY_JOBS:-}" ]]; then
    echo "$TY_JOBS"
  else
    nproc
  fi
}

# True when we are root through sudo and the checkout is the calling user's.
ty_should_drop_root() {
  [[ "$(id -u)" -eq 0 && -n "${SUDO_USER:-}" && -n "${SUDO_UID:-}" && "${SUDO_UID}" != 0 ]] &&
    [[ "$(stat -c %u "$TY_ROOT")" == "$SUDO_UID" ]]
}

# The environment the calling user would have had: sudo drops the session's runtime folder, which
# the game needs for sound.
ty_user_env() {
  local runtime="/run/user/$SUDO_UID"
  if [[ -d "$runtime" ]]; then
    printf '%s\n' "XDG_RUNTIME_DIR=$runtime"
  fi
}

# Runs a command as the checkout's owner (see above), or as we are.
ty_as_user() {
  if ty_should_drop_root; then
    local env_args=()
    mapfile -t env_args < <(ty_user_env)
    runuser -u "$SUDO_USER" -- env "${env_args[@]}" "$@"
  else
    "$@"
  fi
}

# Replaces this shell with the command, run as in ty_as_user.
ty_exec_as_user() {
  if ty_should_drop_root; then
    local env_args=()
    mapfile -t env_args < <(ty_user_env)
    exec runuser -u "$SUDO_USER" -- env "${env_args[@]}" "$@"
  fi
  exec "$@"
}

# One build at a time in this checkout: two runs of make in the same build folder would overwrite
# each other's objects. The lock is held on descriptor 9 until the script ends or closes it.
ty_lock_builds() {
  ty_as_user mkdir -p "$TY_BUILD"
  ty_as_user touch "$TY_BUILD/.scripts.lock"
  exec 9<"$TY_BUILD/.scripts.lock"
  if ! flock -n 9; then
    echo "Another build is running in this checkout; waiting for it to finish..."
    flock 9
  fi
}

ty_unlock_builds() {
  exec 9<&-
}

# build/release serves both the game and the Release tests; play.sh and test.sh configure it with
# these same options so that neither makes the other rebuild.
# shellcheck disable=SC2034 # read by the scripts that source this file
TY_RELEASE_OPTIONS=(-DCMAKE_BUILD_TYPE=Release -DTY_SANITIZE=OFF -DTY_BUILD_TESTS=ON -DTY_BUILD_BENCH=ON)
