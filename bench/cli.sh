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

# Mostly entries, with a heading every 500 lines and some free text; Ref is
# never 0, so GNU sort's numeric key puts every non-entry line last.
awk 'BEGIN {
  srand(20261215)
  printf "  No  ID       Date        Byte  Ref T FileName     SoftName\r\n"
  for (i = 1; i <= 10000; i++) {
    if (i % 500 == 0) printf "---- \203\212\203X\203g %d ----\r\n", i / 500
    if (i % 777 == 0) printf "\r\nfree text about the library, part %d\r\n", i
    printf "%4d  %c%c%c%05d %02d/%02d/%02d %7d %4d %c %-12s \223\372\226\173\214\352 \266\305 title %d\r\n",
      i % 10000, 65 + int(rand() * 26), 65 + int(rand() * 26), 65 + int(rand() * 26), int(rand() * 100000),
      88 + int(rand() * 10), 1 + int(rand() * 12), 1 + int(rand() * 28), int(rand() * 10000000),
      1 + int(rand() * 9999), substr("BTD", 1 + int(rand() * 3), 1),
      sprintf("F%07d.LZH", int(rand() * 10000000)), i
  }
}' > "$listing"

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
