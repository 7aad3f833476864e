#!/usr/bin/env bash
# Builds a Release tree in build-release/ through the release preset (without
# the tests and the benchmarks, which the package does not hold) and makes
# the Debian package there with CPack; prints the path of the .deb.
# Arguments go to the configure, which runs every time (e.g.
# -DCMAKE_COMPILE_WARNING_AS_ERROR=ON -DBUILD_TESTING=ON).
set -euo pipefail
cd "$(dirname "$0")/.."
build=build-release

fail() { echo "package: $*" >&2; exit 1; }
for tool in cmake cpack dpkg-buildflags dpkg-shlibdeps; do
  command -v "$tool" >/dev/null || fail "$tool is missing (Debian packages cmake, dpkg-dev)"
done

# Debian's hardening flags, as a package built for Debian gets them.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cxxflags="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
ldflags=$(dpkg-buildflags --get LDFLAGS)
cmake --preset release -DCMAKE_CXX_FLAGS="$cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags" \
  -DCMAKE_SHARED_LINKER_FLAGS="$ldflags" -DCMAKE_MODULE_LINKER_FLAGS="$ldflags" "$@" >/dev/null ||
  fail "configuring $build failed"
cmake --build "$build" -j "$(nproc)" || fail "building $build failed"
[ -f "$build/CPackConfig.cmake" ] ||
  fail "$build has no CPack settings: CMakeLists.txt must include packaging/Packaging.cmake"

rm -f "$build"/quenteb_*.deb
(cd "$build" && cpack -G DEB >/dev/null) || fail "cpack failed (see $build/_CPack_Packages)"
debs=("$build"/quenteb_*.deb)
[ -f "${debs[0]}" ] || fail "cpack made no quenteb_*.deb in $build"
echo "${debs[0]}"
