#!/usr/bin/env bash
# Installs what is missing, builds, and lists the bundled sample library.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
build/cli/quenteb-sort --list examples/library1.txt examples/library2.txt
