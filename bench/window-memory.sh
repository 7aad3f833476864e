#!/usr/bin/env bash
# Resident memory of the window once it shows a generated 10,000-entry
# listing (in Shift-JIS and in UTF-8), on Qt's offscreen platform: the
# median of five starts each. Usage: bench/window-memory.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
bench/generate-listing.sh "$work/sjis.lst"
iconv -f CP932 -t UTF-8 "$work/sjis.lst" > "$work/utf8.lst"

resident() {  # kB resident once the window has read the listing and idles
  QT_QPA_PLATFORM=offscreen "$build/ui/quenteb" "$1" >/dev/null 2>&1 &
  local pid=$! last=0 now
  # Idle means the figure stopped growing for a second.
  for _ in $(seq 30); do
    sleep 1
    now=$(awk '/^VmRSS/ { print $2 }' "/proc/$pid/status")
    [ "$now" = "$last" ] && break
    last=$now
  done
  kill "$pid"; wait "$pid" 2>/dev/null || true
  echo "$now"
}

for listing in sjis utf8; do
  for run in 1 2 3 4 5; do resident "$work/$listing.lst"; done | sort -n | sed -n 3p |
    awk -v name="$listing" '{ printf "%-6s %7.1f MB\n", name, $1 / 1024 }'
done
