# Sourced by the scripts that run Windows programs: one wine prefix in the
# Windows build folder, made on first use, and a wineserver started on its
# own, so that a wine command in a pipe or $(...) cannot hold it open.
# Needs $build (the Windows build folder).
export WINEPREFIX="$PWD/$build/wine" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  mkdir -p "$WINEPREFIX"
  wineboot --init >/dev/null 2>&1 || true
fi
wineserver -p
trap 'wineserver -k 2>/dev/null || true' EXIT
