#!/usr/bin/env bash
# Starts the Windows window (quenteb.exe, under wine) on a virtual 1280 x 800
# X display with the two sample listings and saves a picture of it, in
# Japanese whatever the session speaks, to docs/screenshot-windows.png; then
# saves the pictures the painting test compares (the window grown to
# 1100 x 700, shrunk to 1000 x 650, maximised)
# as docs/windows-SIZE.png. Needs a Windows build (scripts/build-windows.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
build=build-windows
. scripts/wine-session.sh
window_program=$(winepath -w "$PWD/$build/win32/quenteb.exe")
(cd examples && exec wine "$window_program" --lang=ja library1.txt library2.txt) &
shown=$!
window=$(xdotool search --sync --onlyvisible --name '^Quenteb Ver1.00$' | head -n 1)
# The listing is read once the window shows.
sleep 2
import -window "$window" docs/screenshot-windows.png
echo "saved docs/screenshot-windows.png"
# Closed before the painting test's windows show where it stood.
kill "$shown"
wait "$shown" 2>/dev/null || true

pictures=$(mktemp -d)
trap 'rm -rf "$pictures"; end_wine_session' EXIT
QUENTEB_PAINT_PICTURES=$(winepath -w "$pictures") wine "$build/tests/win32/win32_paint_tests.exe" \
  --gtest_filter='PaintTest.GrownShrunk*' >/dev/null
for size in design 1100x700 1000x650-shrunk maximised; do
  convert "$pictures/$size.bmp" "docs/windows-$size.png"
  echo "saved docs/windows-$size.png"
done
