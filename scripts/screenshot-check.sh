#!/usr/bin/env bash
# Checks the sample listings against a made-up collection in the window
# (Ctrl+K and the folder typed into the folder dialog), groups the list by
# status and saves a picture of the screen to docs/screenshot-check.png.
# The collection holds most files at their size, a few at another size and
# one renamed; the rest are missing. Needs a build (scripts/build.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
work=$(mktemp -d)
number=$(mktemp)
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$number" >/dev/null 2>&1 &
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$number" "$work"' EXIT
until [ -s "$number" ]; do sleep 0.05; done
export DISPLAY=:$(cat "$number") QT_QPA_PLATFORM=xcb

# Every fourth entry missing, every seventh at another size, one renamed.
build/cli/quenteb-sort --csv-exact examples/library1.txt examples/library2.txt |
  python3 -c '
import csv, os, sys
folder = sys.argv[1]
rows = list(csv.DictReader(sys.stdin))
for i, row in enumerate(rows):
    if i % 4 == 3 or not row["FileName"]:
        continue
    name = row["FileName"].lower() if i % 2 else row["FileName"]
    if i == 5:
        name = "renamed.lzh"
    size = int(row["Byte"]) + (1 if i % 7 == 6 else 0)
    os.makedirs(os.path.join(folder, "disk%d" % (i % 3)), exist_ok=True)
    with open(os.path.join(folder, "disk%d" % (i % 3), name), "wb") as f:
        f.truncate(size)
open(os.path.join(folder, "README.TXT"), "w").write("not in the listing\n")
' "$work/collection"

(cd examples && exec "$root/build/ui/quenteb" library1.txt library2.txt) &
window=$(xdotool search --sync --onlyvisible --name '^Quenteb Ver1.00$' | head -n 1)
xdotool windowmove --sync "$window" 0 0 windowsize --sync "$window" 1280 800
xdotool windowfocus --sync "$window" key ctrl+k
dialog=$(xdotool search --sync --onlyvisible --name '^所在確認$' | head -n 1)
xdotool windowfocus --sync "$dialog" type --delay 20 "$work/collection"
xdotool key --window "$dialog" Return
sleep 1
# Still open once it went into the folder: choosing it closes it.
if xdotool search --onlyvisible --name '^所在確認$' >/dev/null; then xdotool key Return; fi
sleep 1
# The status heading at the list's top left groups the missing first.
xdotool mousemove --window "$window" 12 16 click 1
sleep 1

mkdir -p docs
import -window root docs/screenshot-check.png
echo "saved docs/screenshot-check.png"
