#!/usr/bin/env bash
# Builds everything and its tests with clang under AddressSanitizer and
# UndefinedBehaviorSanitizer into build-sanitizers/, runs every test there,
# then runs each libFuzzer target for a bounded time on a fresh copy of its
# seeds. The repository itself is never written.
#
#   QUENTEB_FUZZ_SECONDS  time per fuzz target (default 30)
set -euo pipefail
cd "$(dirname "$0")/.."

fuzz_seconds=${QUENTEB_FUZZ_SECONDS:-30}
build=build-sanitizers
started=$SECONDS

scripts/install-deps.sh clang-14 libfuzzer-14-dev libclang-rt-14-dev

# The sanitizers preset: clang-14, ASan and UBSan, the tests and the fuzz targets.
cmake --preset sanitizers
cmake --build "$build" -j "$(nproc)"
built=$SECONDS

export ASAN_OPTIONS="detect_stack_use_after_return=1:strict_init_order=1:check_initialization_order=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
# A failing test does not stop the fuzzing: one run reports both.
tests_passed=1
ctest --preset sanitizers -j "$(nproc)" || tests_passed=0
tested=$SECONDS

# Corpora and whatever a crashed run leaves go to a folder of our own.
work=$(mktemp -d "${TMPDIR:-/tmp}/quenteb-fuzz.XXXXXX")
trap 'rm -rf "$work"' EXIT
rm -rf "$build/fuzz-failures"
summary=()
fuzz_failed=0
while IFS=$'\t' read -r program max_len folders; do
  name=$(basename "$program")
  corpus="$work/$name/corpus"
  mkdir -p "$corpus" "$work/$name/tmp"
  IFS=: read -r -a seed_folders <<<"$folders"
  for folder in "${seed_folders[@]}"; do
    cp -- "$folder"/* "$corpus"/
  done
  echo "== $name: ${fuzz_seconds} s, inputs up to $max_len bytes"
  log="$work/$name/log"
  if (cd "$work/$name" && TMPDIR="$work/$name/tmp" "$program" -max_total_time="$fuzz_seconds" \
        -max_len="$max_len" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
        -artifact_prefix="$work/$name/" corpus) >"$log" 2>&1; then
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log")
    summary+=("$(printf '%-20s ok      %9s runs  %6s exec/s' "$name" "$runs" "$rate")")
  else
    fuzz_failed=1
    tail -n 60 "$log"
    for artifact in "$work/$name"/crash-* "$work/$name"/leak-* "$work/$name"/timeout-* "$work/$name"/oom-*; do
      [ -e "$artifact" ] || continue
      mkdir -p "$build/fuzz-failures"
      cp -- "$artifact" "$build/fuzz-failures/$name-$(basename "$artifact")"
      echo "-- input that failed, kept as $build/fuzz-failures/$name-$(basename "$artifact"):"
      od -A d -t x1z -v "$artifact" | head -n 40
    done
    summary+=("$(printf '%-20s FAILED  (log above)' "$name")")
  fi
done <"$build/fuzz-targets.tsv"

echo
echo "== Sanitizer check"
echo "build $((built - started)) s, tests $((tested - built)) s, fuzzing $((SECONDS - tested)) s, total $((SECONDS - started)) s"
[ "$tests_passed" -eq 1 ] && echo "ctest                ok" || echo "ctest                FAILED (log above)"
printf '%s\n' "${summary[@]}"
if [ "$fuzz_failed" -ne 0 ]; then
  echo "A fuzz target failed: $build/fuzz-failures/ holds the input; run the target with that file as its argument."
fi
[ "$tests_passed" -eq 1 ] && [ "$fuzz_failed" -eq 0 ] || exit 1
echo "All tests and fuzz targets passed under ASan and UBSan."
