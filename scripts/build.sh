#!/usr/bin/env bash
# Configures (once) and builds everything into build/. A build type already
# configured there is kept; warnings stop our own builds.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ ! -f build/CMakeCache.txt ]; then
  cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
fi
cmake --build build -j "$(nproc)"
