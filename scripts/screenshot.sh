#!/usr/bin/env bash
# Starts quenteb on a virtual X display, reads the two sample listings
# through the real open dialog, and saves a picture of the window to
# docs/screenshot.png. Needs a build (scripts/build.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
display=:97

Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $(jobs -p) 2>/dev/null || true' EXIT
export DISPLAY=$display QT_QPA_PLATFORM=xcb
for _ in $(seq 50); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done

# No start folder of its own: the dialog opens in the working folder.
(cd examples && exec "$root/build/ui/quenteb") &
window=$(xdotool search --sync --onlyvisible --name '^Quenteb Ver1.00$' | head -n 1)

# "読込み" (Read) stands at 200,287 in the window; click its middle.
xdotool mousemove --window "$window" 232 299 click 1
sleep 1
dialog=$(xdotool getactivewindow 2>/dev/null || xdotool search --sync --onlyvisible --name '.' | tail -n 1)
xdotool windowfocus --sync "$dialog" 2>/dev/null || true
xdotool type --delay 20 '"library1.txt" "library2.txt"'
xdotool key Return
sleep 1

mkdir -p docs
import -window "$window" docs/screenshot.png
echo "saved docs/screenshot.png"
kill "$xvfb"
