#!/usr/bin/env bash
# Starts quenteb on a virtual 1280 x 800 X display with the two sample
# listings, fills the screen with it as a maximised window would, types a
# search, and saves a picture of the screen to docs/screenshot.png; with
# the argument "en", of the English window to docs/screenshot-en.png.
# Needs a build (scripts/build.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
case "${1:-ja}" in
  ja) picture=docs/screenshot.png ;;
  en) picture=docs/screenshot-en.png ;;
  *) echo "usage: $0 [ja|en]" >&2; exit 2 ;;
esac
language=--lang=${1:-ja}
number=$(mktemp)
# Xvfb picks a free display and writes its number once it is ready.
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$number" >/dev/null 2>&1 &
trap 'kill $(jobs -p) 2>/dev/null || true; rm -f "$number"' EXIT
until [ -s "$number" ]; do sleep 0.05; done
export DISPLAY=:$(cat "$number") QT_QPA_PLATFORM=xcb

(cd examples && exec "$root/build/ui/quenteb" "$language" library1.txt library2.txt) &
window=$(xdotool search --sync --onlyvisible --name '^Quenteb Ver1.00$' | head -n 1)
# No window manager here to maximise it: the window takes the whole screen.
xdotool windowmove --sync "$window" 0 0 windowsize --sync "$window" 1280 800
xdotool windowfocus --sync "$window" key ctrl+f
sleep 0.5
# Hiragana finds the katakana and half-width titles too.
xdotool type --delay 50 'げーむ'
sleep 1

mkdir -p docs
import -window root "$picture"
echo "saved $picture"
