#!/usr/bin/env bash
# Cross-builds the core, the window quenteb.exe, quenteb-sort.exe, their
# tests and the installer for 64-bit Windows into build-windows/ with
# mingw-w64, and runs the tests under wine (the window's on a virtual X
# display). Installs what it needs from Debian first.
set -euo pipefail
cd "$(dirname "$0")/.."
build=build-windows

scripts/install-deps.sh g++-mingw-w64-x86-64-posix wine wine64 nsis dpkg-dev googletest librsvg2-bin icoutils locales

# uchardet, from Debian's own source, built for Windows in the build folder.
deps="$PWD/$build/deps"
if [ ! -f "$deps/lib/libuchardet.a" ]; then
  scripts/fetch-uchardet-source.sh "$PWD/$build/deps-src"
  source_dir=$(find "$build/deps-src" -maxdepth 1 -type d -name 'uchardet-*' | head -n 1)
  cmake -S "$source_dir" -B "$build/deps-build/uchardet" -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF -DBUILD_BINARY=OFF -DCMAKE_INSTALL_PREFIX="$deps" >/dev/null
  cmake --build "$build/deps-build/uchardet" -j "$(nproc)" >/dev/null
  cmake --install "$build/deps-build/uchardet" >/dev/null
fi

# The windows preset takes uchardet from $deps; configured every time, so
# that a setting added to the preset reaches an older build folder.
cmake --preset windows >/dev/null

. scripts/wine-session.sh

cmake --build "$build" -j "$(nproc)"
ctest --preset windows -j "$(nproc)"
