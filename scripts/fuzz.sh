#!/usr/bin/env bash
# Builds the fuzz targets in fuzz/ with clang's libFuzzer (plus AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs each for a short while, from a seed corpus of real files.
#
#   bash scripts/fuzz.sh [SECONDS]     (default 20 seconds a target; TY_FUZZ_SECONDS too)
set -euo pipefail
# shellcheck source=scripts/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

seconds="${1:-${TY_FUZZ_SECONDS:-20}}"
out="$TY_BUILD/fuzz"
ty_as_user mkdir -p "$out"
cd "$TY_ROOT"

build() {
  local name=$1
  shift
  ty_as_user clang++ -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined \
    -fno-sanitize-recover=undefined -I"$TY_ROOT" -I"$TY_ROOT/gameplay" "$@" -o "$out/$name"
}

build run_format_fuzz fuzz/run_format_fuzz.cpp gameplay/replay/RunFormat.cpp gameplay/replay/RunRecord.cpp
build ghost_format_fuzz fuzz/ghost_format_fuzz.cpp gameplay/replay/GhostFormat.cpp gameplay/replay/GhostTrack.cpp \
  gameplay/replay/RunRecord.cpp

status=0
for target in run_format_fuzz ghost_format_fuzz; do
  corpus="$out/$target-corpus"
  ty_as_user mkdir -p "$corpus"
  # Seed with a hand-made run and the stored runs, so the fuzzer starts from files that read.
  ty_as_user cp -n "$TY_ROOT"/fuzz/corpus/$target/* "$corpus"/ 2>/dev/null || true
  if compgen -G "$TY_ROOT/content/runs/*.tyrun" >/dev/null; then
    ty_as_user cp -n "$TY_ROOT"/content/runs/*.tyrun "$corpus"/ 2>/dev/null || true
  fi
  echo "fuzz: $target for $seconds s"
  ty_as_user "$out/$target" -max_total_time="$seconds" -max_len=65536 -print_final_stats=0 \
    -artifact_prefix="$out/$target-" "$corpus" 2>"$out/$target.log" || status=$?
  if [[ $status -ne 0 ]]; then
    tail -n 40 "$out/$target.log" >&2
    echo "fuzz: $target failed; the input that broke it is in $out" >&2
    exit "$status"
  fi
  grep -E '^(#[0-9]+|Done)' "$out/$target.log" | tail -n 1 || true
done
