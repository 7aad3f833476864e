#!/usr/bin/env bash
# Start-up time of quenteb: from launch until its window is mapped on a
# virtual X display, polled every few milliseconds. Prints each run and the
# median. Usage: bench/startup.sh [BUILD_DIR] [RUNS] (default: build 15)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
runs=${2:-15}
# Xvfb picks a free display and writes its number once it is ready.
number=$(mktemp)
log=$(mktemp)
# No reset when the last client leaves: a reset between runs refuses the next one.
Xvfb -displayfd 3 -noreset -screen 0 1024x768x24 -nolisten tcp 3>"$number" >/dev/null 2>&1 &
trap 'kill $(jobs -p) 2>/dev/null; wait; rm -f "$number" "$log"' EXIT
until [ -s "$number" ]; do sleep 0.05; done
export DISPLAY=:$(cat "$number") QT_QPA_PLATFORM=xcb

times=()
for _ in $(seq "$runs"); do
  start=$(date +%s%N)
  "$build/ui/quenteb" 2>"$log" &
  app=$!
  until xdotool search --onlyvisible --name '^Quenteb Ver1.00$' >/dev/null 2>&1; do
    kill -0 "$app" 2>/dev/null || { cat "$log" >&2; echo "$build/ui/quenteb ended before its window showed" >&2; exit 1; }
  done
  end=$(date +%s%N)
  kill "$app"; wait "$app" 2>/dev/null || true
  times+=($(( (end - start) / 1000000 )))
done
printf '%s ms\n' "${times[@]}"
printf 'median %s ms\n' "$(printf '%s\n' "${times[@]}" | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}')"
