#!/usr/bin/env bash
# Starts the Windows window (quenteb.exe, under wine) on a virtual 1280 x 800
# X display with the two sample listings and saves a picture of it to
# docs/screenshot-windows.png. Needs a Windows build (scripts/build-windows.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
build=build-windows
. scripts/wine-session.sh
window_program=$(winepath -w "$PWD/$build/win32/quenteb.exe")
(cd examples && exec wine "$window_program" library1.txt library2.txt) &
window=$(xdotool search --sync --onlyvisible --name '^Quenteb Ver1.00$' | head -n 1)
# The listing is read once the window shows.
sleep 2
import -window "$window" docs/screenshot-windows.png
echo "saved docs/screenshot-windows.png"
