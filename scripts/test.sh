#!/usr/bin/env bash
# Sets up the machine and runs every test:
#   1. Release build in build/release; all its tests with no X server (SDL's offscreen video
#      driver, Mesa's GL through EGL); the tests labelled "render" once more under Xvfb.
#   2. The browser build (scripts/web.sh) and its test in headless Chromium (scripts/web-test.sh).
#   3. The fuzz targets in fuzz/, built with clang's libFuzzer, each run for a short while.
#   4. AddressSanitizer + UndefinedBehaviorSanitizer build in build/sanitize; all its tests with
#      no X server.
# Both builds are incremental. A failed step of set-up or build stops at once; failed test runs
# are collected and reported together at the end. Exit status 0 only when everything passed.
#
# Tests never see the player's save: THROTTLE_YARD_DATA_DIR and XDG_DATA_HOME point into
# build/test-data, emptied before each run, and sound goes to SDL's dummy driver.
#
# TY_JOBS overrides the parallelism, TY_TEST_TIMEOUT the per-test time limit in seconds.
set -euo pipefail
# shellcheck source=scripts/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

jobs="$(ty_jobs)"
timeout="${TY_TEST_TIMEOUT:-600}"
render_labels='^render$'
started=$SECONDS
results=()
failed=0
step="set-up"

# The sanitizers' settings, exported for the builds too: test discovery runs each sanitized test
# program once while building. The suppressions name only libraries outside the game.
export ASAN_OPTIONS="detect_leaks=1:check_initialization_order=1:strict_init_order=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$TY_SCRIPTS/lsan.supp:print_suppressions=0"
export SDL_AUDIODRIVER=dummy

print_summary() {
  ty_section "Summary"
  if [[ ${#results[@]} -gt 0 ]]; then
    printf '%s\n' "${results[@]}"
  fi
  echo "total time: $((SECONDS - started)) s"
}

# A set-up or build step that fails ends the script through set -e; still say what ran.
on_exit() {
  local status=$?
  if [[ $status -ne 0 && -n "$step" ]]; then
    results+=("FAILED   $step (exit status $status); the steps after it did not run")
    print_summary
    echo "Stopped: $step failed." >&2
  fi
}
trap on_exit EXIT

count_tests() {
  local dir=$1
  shift
  ty_as_user ctest --test-dir "$dir" -N "$@" | sed -n 's/^Total Tests: //p'
}

# run_tests NAME [-u VAR ...] [VAR=value ...] -- COMMAND...
# Runs the command (a ctest, possibly wrapped) with that environment and a fresh data folder, and
# records the outcome; never exits the script.
run_tests() {
  local name=$1
  shift
  local env_args=()
  while [[ $# -gt 0 && "$1" != "--" ]]; do
    env_args+=("$1")
    shift
  done
  shift
  local data="$TY_BUILD/test-data/${name// /-}"
  ty_as_user rm -rf "$data"
  ty_as_user mkdir -p "$data/store" "$data/xdg"

  ty_section "Tests: $name"
  local begin=$SECONDS status=0
  # env takes its -u options before any assignment.
  ty_as_user env "${env_args[@]}" THROTTLE_YARD_DATA_DIR="$data/store" XDG_DATA_HOME="$data/xdg" \
    "$@" || status=$?
  local took=$((SECONDS - begin))
  if [[ $status -eq 0 ]]; then
    results+=("passed   $name (${took} s)")
  else
    results+=("FAILED   $name (${took} s, exit status $status)")
    failed=1
  fi
}

# Configures and builds one tree, recording how long it took.
build() {
  local name=$1 dir=$2
  shift 2
  step="$name build"
  ty_section "$name build (${dir#"$TY_ROOT"/})"
  local begin=$SECONDS
  ty_as_user cmake -S "$TY_ROOT" -B "$dir" "$@"
  ty_as_user cmake --build "$dir" -j"$jobs"
  results+=("built    $name ($((SECONDS - begin)) s)")
  step=""
}

# With no X server at all: what CI machines and the sanitizer runs have.
no_display=(-u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=offscreen)

ty_section "Packages"
bash "$TY_SCRIPTS/setup.sh"
ty_lock_builds
step=""

# The same options as play.sh uses for build/release, so neither makes the other rebuild.
build "Release" "$TY_BUILD/release" "${TY_RELEASE_OPTIONS[@]}"
ctest_release=(ctest --test-dir "$TY_BUILD/release" --output-on-failure -j"$jobs" --timeout "$timeout")
run_tests "release" "${no_display[@]}" -- "${ctest_release[@]}" --no-tests=error
if [[ "$(count_tests "$TY_BUILD/release" -L "$render_labels")" -gt 0 ]]; then
  # A real X server this time; ask SDL for X11 so that the run cannot fall back to anything else.
  run_tests "release render under Xvfb" -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 -- \
    xvfb-run -a -s "-screen 0 1280x720x24" "${ctest_release[@]}" -L "$render_labels"
else
  results+=("skipped  release render under Xvfb (no tests labelled render)")
fi

# The browser build, driven in Chromium; its stored-run check compares with build/release.
run_tests "browser" -- bash "$TY_SCRIPTS/web-test.sh"

# The readers of files a player may be handed are fuzzed for a short while on every run.
run_tests "fuzz" -- bash "$TY_SCRIPTS/fuzz.sh"

# Line tables only (-g1): reports still name file and line, and the build takes 3 GB of disk
# instead of 7 (each test program holds the whole game).
build "Sanitizer" "$TY_BUILD/sanitize" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTY_SANITIZE=ON \
  -DTY_BUILD_TESTS=ON -DTY_BUILD_BENCH=OFF \
  "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG" "-DCMAKE_C_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG"

# Mesa unloads its GL driver when a test closes its window, and the leak check at exit then finds
# the driver's own start-up allocations with nothing left pointing at them. Loaded up front, the
# driver is never unloaded, its allocations stay reachable and every test may draw, whatever its
# folder. (Recording full call stacks instead, to match suppressions, deadlocks in the driver's
# shader compiler.) ASan has to be told that a library ahead of it in the load order is intended.
sanitize_env=("${no_display[@]}")
gl_driver="/usr/lib/$(gcc -print-multiarch)/dri/swrast_dri.so"
if [[ -f "$gl_driver" ]]; then
  sanitize_env+=(LD_PRELOAD="$gl_driver" ASAN_OPTIONS="$ASAN_OPTIONS:verify_asan_link_order=0")
else
  echo "note: $gl_driver not found; rendered tests may report the GL driver's allocations" >&2
fi
run_tests "sanitize" "${sanitize_env[@]}" -- ctest --test-dir "$TY_BUILD/sanitize" \
  --output-on-failure -j"$jobs" --timeout "$timeout" --no-tests=error

print_summary
if [[ $failed -ne 0 ]]; then
  echo "Some tests FAILED." >&2
  exit 1
fi
echo "All tests passed."
