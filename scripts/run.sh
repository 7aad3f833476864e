#!/usr/bin/env bash
# Installs what is missing, builds, and opens the window. Without a display
# it shows the program's work on the bundled samples with quenteb-sort
# instead, and the command that opens the window on a virtual display.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec build/ui/quenteb "$@"
fi

samples=(examples/library1.txt examples/library2.txt)
echo "No display here. The bundled samples, sorted by Ref (descending):"
echo
build/cli/quenteb-sort --list "${samples[@]}"
echo
build/cli/quenteb-sort --figures "${samples[@]}"
echo
echo "To open the window on a virtual display:"
echo "  xvfb-run -a build/ui/quenteb ${samples[*]}"
