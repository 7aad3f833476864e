#!/usr/bin/env bash
# Runs a command on a virtual X display of its own (Xvfb, 1280 x 800), for
# window tests and screenshots: DISPLAY is set once the server is ready.
set -euo pipefail
number=$(mktemp)
# Xvfb picks a free display and writes its number once it takes clients.
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$number" >/dev/null 2>&1 &
server=$!
trap 'kill $server 2>/dev/null || true; rm -f "$number"' EXIT
until [ -s "$number" ]; do
  kill -0 $server 2>/dev/null || { echo "with-display: Xvfb did not start" >&2; exit 1; }
  sleep 0.05
done
DISPLAY=:$(cat "$number") "$@"
