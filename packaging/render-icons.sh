#!/usr/bin/env bash
# Remakes the PNG icons from the SVG source (needs rsvg-convert, Debian librsvg2-bin).
set -euo pipefail
cd "$(dirname "$0")/icons"
for size in 48 256; do rsvg-convert -w "$size" -h "$size" quenteb.svg -o "quenteb-$size.png"; done
