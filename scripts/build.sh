#!/usr/bin/env bash
# Configures build/ through the development preset (RelWithDebInfo, warnings
# as errors, tests) and builds everything there. It configures every time, so
# that a setting added to the preset reaches a build folder made before it.
# Arguments go to the configure (e.g. -DQUENTEB_BENCHMARKS=OFF).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset development "$@" >/dev/null
cmake --build build -j "$(nproc)"
