#!/usr/bin/env bash
# Whole-process time of quenteb-sort against GNU sort with the same key and
# against cat, on a generated 10,000-entry listing (fixed seed). Prints the
# median of each command and the ratios. Usage: bench/cli.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
sorter=$build/cli/quenteb-sort
command -v hyperfine >/dev/null || scripts/install-deps.sh hyperfine

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
listing=$work/big.lst

bench/generate-listing.sh "$listing"

# Both sorts are stable, so the entries must come out in the same order.
export LC_ALL=C
gnu_key=(sort -s -t '#' -k1.33,1.36nr)
if ! cmp -s <("$sorter" "$listing") <("${gnu_key[@]}" "$listing" | head -n 10000); then
  echo "bench/cli.sh: quenteb-sort and GNU sort disagree on the order" >&2
  exit 1
fi

hyperfine -N --warmup 20 --runs 200 --style none --export-csv "$work/times.csv" \
  -n quenteb-sort "$sorter $listing" \
  -n 'quenteb-sort --list' "$sorter --list $listing" \
  -n 'quenteb-sort --figures' "$sorter --figures $listing" \
  -n 'GNU sort' "sort -s -t '#' -k1.33,1.36nr $listing" \
  -n cat "cat $listing" \
  -n 'quenteb-sort --help' "$sorter --help" \
  -n 'GNU sort --version' "sort --version" >/dev/null

# Medians in ms, and the ratios the targets are set in.
tail -n +2 "$work/times.csv" | awk -F , '
  { t[$1] = $4 * 1000; order[NR] = $1 }
  END {
    for (i = 1; i <= NR; i++) printf "%-24s %7.2f ms\n", order[i], t[order[i]]
    printf "\n"
    split("quenteb-sort|quenteb-sort --list|quenteb-sort --figures", ours, "|")
    for (i = 1; i <= 3; i++)
      printf "%-24s %5.2fx GNU sort  %5.2fx cat\n", ours[i], t[ours[i]] / t["GNU sort"], t[ours[i]] / t["cat"]
    printf "%-24s %5.2fx GNU sort --version\n", "quenteb-sort --help", t["quenteb-sort --help"] / t["GNU sort --version"]
  }'
