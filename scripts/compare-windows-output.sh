#!/usr/bin/env bash
# Runs the Linux quenteb-sort and the Windows quenteb-sort.exe (under wine)
# on the samples and on the benchmark listing, in every mode, key and
# encoding, and fails on the first output that differs by a byte.
# Usage: scripts/compare-windows-output.sh [LINUX_BUILD] [WINDOWS_BUILD]
set -euo pipefail
cd "$(dirname "$0")/.."
linux=$(realpath "${1:-build}/cli/quenteb-sort")
build=${2:-build-windows}
windows=$(realpath "$build/cli/quenteb-sort.exe")
. scripts/wine-session.sh

work=$(mktemp -d)
trap 'rm -rf "$work"; end_wine_session' EXIT
bench/generate-listing.sh "$work/bench.txt"
cp examples/library1.txt examples/library2.txt "$work/"
iconv -f CP932 -t UTF-8 "$work/library1.txt" >"$work/utf8.txt"
iconv -f CP932 -t EUC-JP "$work/library2.txt" >"$work/eucjp.txt"

compared=0
# Both in Japanese, the program's own language, whatever the locale: wine
# takes its language from the locale, and a Japanese one the machine need
# not have (--figures labels and messages are compared too).
same() {
  local name=$1; shift
  set -- --lang=ja "$@"
  local status_linux=0 status_windows=0
  (cd "$work" && "$linux" "$@" >linux.out 2>linux.err) || status_linux=$?
  (cd "$work" && wine "$windows" "$@" >windows.out 2>windows.err) || status_windows=$?
  if [ "$status_linux" != "$status_windows" ] || ! cmp -s "$work/linux.out" "$work/windows.out" ||
     ! cmp -s "$work/linux.err" "$work/windows.err"; then
    echo "compare-windows-output: $name differs (exit $status_linux / $status_windows)" >&2
    diff <(od -c "$work/linux.out" | head -20) <(od -c "$work/windows.out" | head -20) >&2 || true
    diff "$work/linux.err" "$work/windows.err" >&2 || true
    exit 1
  fi
  compared=$((compared + 1))
}

inputs=(library1.txt library2.txt "library1.txt library2.txt" bench.txt utf8.txt eucjp.txt)
for input in "${inputs[@]}"; do
  read -r -a files <<<"$input"
  for mode in "" --list --figures --csv --csv-spreadsheet --csv-exact; do
    same "$mode $input" $mode "${files[@]}"
  done
  for key in No Byte Ref ID FileName Date SoftName; do
    for order in -a -d; do
      same "-k $key $order $input" -k "$key" "$order" "${files[@]}"
    done
  done
  for encoding in shift-jis euc-jp utf-8; do
    same "--output-encoding=$encoding $input" --output-encoding="$encoding" "${files[@]}"
  done
done
# Saved to a file, and read from standard input.
(cd "$work" && "$linux" -k FileName -o linux.saved bench.txt && wine "$windows" -k FileName -o windows.saved bench.txt)
cmp "$work/linux.saved" "$work/windows.saved"
"$linux" --lang=en --figures <"$work/bench.txt" >"$work/linux.stdin"
wine "$windows" --lang=en --figures <"$work/bench.txt" >"$work/windows.stdin"
cmp "$work/linux.stdin" "$work/windows.stdin"
echo "compare-windows-output: $((compared + 2)) runs, byte-identical"
