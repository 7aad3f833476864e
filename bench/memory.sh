#!/usr/bin/env bash
# Peak memory of quenteb-sort on two large inputs: a 200 MB file that is one
# line, and a 1 GB file of lines that are not entries. Both are made sparse
# or streamed, so they cost no disk. Usage: bench/memory.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
command -v /usr/bin/time >/dev/null || scripts/install-deps.sh time

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

peak() {  # peak resident memory in MB of the command given
  /usr/bin/time -f '%M' -o "$work/rss" "$@" >/dev/null 2>"$work/err" || { cat "$work/err" >&2; return 1; }
  awk '{printf "%.1f MB\n", $1 / 1024}' "$work/rss"
}

truncate -s 200M "$work/one-line.lst"
printf '200 MB, one line:            %s\n' "$(peak "$build/cli/quenteb-sort" --figures "$work/one-line.lst")"

mkfifo "$work/text.fifo"
yes 'free text that is not an entry of the library, line after line' | head -c 1G > "$work/text.fifo" &
printf '1 GB of non-entry lines:     %s\n' "$(peak "$build/cli/quenteb-sort" --figures "$work/text.fifo")"
wait
