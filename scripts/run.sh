#!/usr/bin/env bash
# Installs what is missing, builds, and opens the window.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "quenteb: no display here; run it on a virtual one with: xvfb-run -a build/ui/quenteb" >&2
  exit 1
fi
exec build/ui/quenteb
