# Sourced by the scripts that run Windows programs: one wine prefix in the
# Windows build folder and a wineserver started on its own, before any wine
# command, so that neither it nor wine's background services (started here,
# away from any pipe) can hold open the output of a later command in a pipe
# or $(...). Needs $build (the Windows build folder).
export WINEPREFIX="$PWD/$build/wine" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
mkdir -p "$WINEPREFIX"
wineserver -k 2>/dev/null || true
wineserver -p
wineboot --init </dev/null >/dev/null 2>&1 || true
trap 'wineserver -k 2>/dev/null || true' EXIT
