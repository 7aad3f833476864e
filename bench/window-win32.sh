#!/usr/bin/env bash
# The Win32 window's commands with a generated 10,000-entry listing against
# its first 100 entries, under wine on a virtual 1280 x 800 display: the
# median milliseconds of ROUNDS runs each of a heading click, Sort, a search
# keystroke and the search cleared, each timed until the window has painted
# (tests/win32/WindowTiming.cpp). Needs a Windows build
# (scripts/build-windows.sh). Usage: bench/window-win32.sh [ROUNDS]
set -euo pipefail
cd "$(dirname "$0")/.."
build=build-windows
rounds=${1:-9}
work=$(mktemp -d)
bench/generate-listing.sh "$work/full.lst"
# The column heading and the first 100 entries (the first group heading is at 500).
head -n 101 "$work/full.lst" > "$work/small.lst"
. scripts/wine-session.sh
trap 'rm -rf "$work"; end_wine_session' EXIT
timing=$build/tests/win32/window-timing.exe
program=$(winepath -w "$PWD/$build/win32/quenteb.exe")
for listing in small full; do
  wine "$timing" "$program" "$(winepath -w "$work/$listing.lst")" "$rounds" > "$work/$listing.raw" 2> "$work/$listing.err" || { cat "$work/$listing.err" >&2; exit 1; }
  tr -d '\r' < "$work/$listing.raw" > "$work/$listing.times"
done
echo "command     100 entries  10,000 entries   ratio (ms, median of $rounds)"
paste "$work/small.times" "$work/full.times" |
  awk '$1 == "entries" { next } { printf "%-8s %12.1f %15.1f %9.2f\n", $1, $2, $4, ($2 > 0 ? $4 / $2 : 0) }'
