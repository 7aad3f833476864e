#!/usr/bin/env bash
# The check of a 10,000-entry listing against a generated tree of 100,000
# files in 1,000 folders (fixed seed; sparse files, so the tree takes
# little disk), side by side with find printing each file's size and path,
# both read through a pipe as the next command of a pipeline reads them.
# Prints the medians, their ratio and the check's peak memory.
# Usage: bench/check.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
sorter=$(realpath "$build/cli/quenteb-sort")
command -v hyperfine >/dev/null || scripts/install-deps.sh hyperfine

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
tree=$work/tree
listing=$work/catalogue.lst

# Of the 10,000 entries, 7,000 files are there at their size, 1,000 at
# another size, 2,000 are missing; 92,000 files are named by no entry.
python3 - "$tree" "$listing" <<'PY'
import os, random, sys
tree, listing = sys.argv[1], sys.argv[2]
random.seed(20261215)
folders = [os.path.join(tree, "d%02d" % (i // 100), "f%03d" % i) for i in range(1000)]
for folder in folders:
    os.makedirs(folder)
def make(name, size):
    with open(os.path.join(random.choice(folders), name), "wb") as f:
        f.truncate(size)
lines = ["  No  ID       Date        Byte  Ref T FileName     SoftName"]
for i in range(10000):
    size = random.randrange(1000, 10000000)
    name = "F%07d.LZH" % i
    lines.append("%4d  ID%06d 91/04/12 %7d %4d B %-12s title %d" % (i % 10000, i, size, 1 + i % 999, name, i))
    if i < 7000:
        make(name.lower() if i % 2 else name, size)
    elif i < 8000:
        make(name, size + 1)
for i in range(92000):
    make("other%06d.dat" % i, random.randrange(0, 10000000))
with open(listing, "w", newline="\r\n") as f:
    f.write("\n".join(lines) + "\n")
PY

"$sorter" --check="$tree" --figures "$listing"
test "$(find "$tree" -type f | wc -l)" = 100000

hyperfine -N --warmup 3 --runs 20 --style none --output=pipe --export-csv "$work/times.csv" \
  -n check "$sorter --check=$tree --figures $listing" \
  -n find "find $tree -type f -printf '%s %p\n'" >/dev/null

tail -n +2 "$work/times.csv" | awk -F , '
  { t[$1] = $4 * 1000 }
  END {
    printf "%-8s %8.2f ms\n%-8s %8.2f ms\n", "check", t["check"], "find", t["find"]
    printf "check / find: %.2fx\n", t["check"] / t["find"]
  }'
/usr/bin/time -f "check peak memory: %M KiB" "$sorter" --check="$tree" --figures "$listing" >/dev/null
