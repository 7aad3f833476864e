#!/usr/bin/env bash
# Median times of quenteb-sort's three outputs on a generated 10,000-entry
# listing, in Shift-JIS and in UTF-8, each read by the benchmark through a
# pipe as a user's next command would read it. Usage: bench/outputs.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
sorter=$build/cli/quenteb-sort
command -v hyperfine >/dev/null || scripts/install-deps.sh hyperfine

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
bench/generate-listing.sh "$work/sjis.lst"
iconv -f CP932 -t UTF-8 "$work/sjis.lst" > "$work/utf8.lst"

hyperfine -N --output=pipe --warmup 10 --runs 100 --style none --export-csv "$work/times.csv" \
  -n 'Shift-JIS listing' "$sorter $work/sjis.lst" \
  -n 'Shift-JIS --list' "$sorter --list $work/sjis.lst" \
  -n 'Shift-JIS --csv' "$sorter --csv $work/sjis.lst" \
  -n 'UTF-8 listing' "$sorter $work/utf8.lst" \
  -n 'UTF-8 --list' "$sorter --list $work/utf8.lst" \
  -n 'UTF-8 --csv' "$sorter --csv $work/utf8.lst" >/dev/null
tail -n +2 "$work/times.csv" | awk -F , '{ printf "%-20s %7.2f ms\n", $1, $4 * 1000 }'
