#!/usr/bin/env bash
# Start-up time of quenteb against a bare Qt window (bench/BareWindow.cpp),
# measured side by side in alternate runs: from launch until the window is
# mapped on a virtual X display, polled every few milliseconds. Prints the
# medians and their ratio. Usage: bench/startup.sh [BUILD_DIR] [RUNS]
# (default: build 15)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
runs=${2:-15}
# Xvfb picks a free display and writes its number once it is ready.
number=$(mktemp)
log=$(mktemp)
# No reset when the last client leaves: a reset between runs refuses the next one.
Xvfb -displayfd 3 -noreset -screen 0 1920x1080x24 -nolisten tcp 3>"$number" >/dev/null 2>&1 &
trap 'kill $(jobs -p) 2>/dev/null; wait; rm -f "$number" "$log"' EXIT
until [ -s "$number" ]; do sleep 0.05; done
export DISPLAY=:$(cat "$number") QT_QPA_PLATFORM=xcb

# Milliseconds from starting the program until a window titled $2 shows.
time_to_window() {
  local program=$1 title=$2 start end app
  start=$(date +%s%N)
  "$program" 2>"$log" &
  app=$!
  until xdotool search --onlyvisible --name "^$title\$" >/dev/null 2>&1; do
    kill -0 "$app" 2>/dev/null || { cat "$log" >&2; echo "$program ended before its window showed" >&2; exit 1; }
  done
  end=$(date +%s%N)
  kill "$app"; wait "$app" 2>/dev/null || true
  echo $(( (end - start) / 1000000 ))
}

median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }

quenteb=() bare=()
for _ in $(seq "$runs"); do
  quenteb+=("$(time_to_window "$build/ui/quenteb" 'Quenteb Ver1.00')")
  bare+=("$(time_to_window "$build/bench/bare_window" 'Bare window')")
done
q=$(printf '%s\n' "${quenteb[@]}" | median)
b=$(printf '%s\n' "${bare[@]}" | median)
echo "quenteb:     ${quenteb[*]} ms"
echo "bare window: ${bare[*]} ms"
echo "median quenteb $q ms, bare window $b ms, ratio $(awk -v q="$q" -v b="$b" 'BEGIN {printf "%.2f", q / b}')"
