# Sourced by the scripts that run Windows programs: one wine prefix in the
# Windows build folder, a virtual X display of its own (Xvfb, 1280 x 800)
# for the window's tests, and a wineserver started on its own, before any
# wine command, so that neither it nor wine's background services (started
# here, away from any pipe) can hold open the output of a later command in
# a pipe or $(...). Wine's desktop takes the display it starts with, so the
# display comes first. Needs $build (the Windows build folder); ends with
# the calling script (end_wine_session, for a script that sets its own trap).
#
# A second prefix, wine-japanese, is for programs run in a Japanese locale
# (the cli tests): wine rewrites a prefix's font settings for the code page
# of the locale a program starts in, which would change those that the
# window's tests expect of the first. Wine takes a program's language from
# its locale: ja_JP.UTF-8 and en_US.UTF-8, which the machine need not have,
# are made in $build/locales (for LOCPATH).
#
# Wine's menu builder is off: it would copy every shortcut an installer makes
# into the desktop's menus and icons. The data and configuration folders it
# writes to are the session's own, empty at its start, so that the
# installer's check can see nothing was written there.
export WINEPREFIX="$PWD/$build/wine" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
export XDG_DATA_HOME="$PWD/$build/wine-home/data" XDG_CONFIG_HOME="$PWD/$build/wine-home/config"
rm -rf "$PWD/$build/wine-home"
japanese_prefix="$PWD/$build/wine-japanese"
locales="$PWD/$build/locales"
mkdir -p "$WINEPREFIX" "$japanese_prefix" "$locales" "$XDG_DATA_HOME" "$XDG_CONFIG_HOME"
for locale in ja_JP en_US; do
  [ -f "$locales/$locale.UTF-8/LC_MESSAGES/SYS_LC_MESSAGES" ] ||
    localedef -i "$locale" -f UTF-8 "$locales/$locale.UTF-8" >/dev/null 2>&1 ||
    { echo "wine-session: localedef could not make $locale.UTF-8" >&2; exit 1; }
done
wineserver -k 2>/dev/null || true
WINEPREFIX=$japanese_prefix wineserver -k 2>/dev/null || true
display_number=$(mktemp)
# Xvfb picks a free display and writes its number once it takes clients.
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$display_number" >/dev/null 2>&1 &
display_server=$!
end_wine_session() {
  wineserver -k 2>/dev/null || true
  WINEPREFIX=$japanese_prefix wineserver -k 2>/dev/null || true
  kill "$display_server" 2>/dev/null || true
  rm -f "$display_number"
}
trap end_wine_session EXIT
until [ -s "$display_number" ]; do
  kill -0 "$display_server" 2>/dev/null || { echo "wine-session: Xvfb did not start" >&2; exit 1; }
  sleep 0.05
done
export DISPLAY=:$(cat "$display_number")
wineserver -p
wineboot --init </dev/null >/dev/null 2>&1 || true
WINEPREFIX=$japanese_prefix wineserver -p
# Started in the Japanese locale here, away from any pipe: the first program
# of a locale rewrites the prefix's settings.
env -u LC_ALL -u LC_MESSAGES -u LANGUAGE WINEPREFIX="$japanese_prefix" LOCPATH="$locales" LANG=ja_JP.UTF-8 \
  wineboot --init </dev/null >/dev/null 2>&1 || true
# Japanese in message boxes, tooltips and dialogs, which wine's faces lack.
wine regedit /S "$(winepath -w "$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/wine-japanese-fonts.reg")" </dev/null >/dev/null 2>&1
