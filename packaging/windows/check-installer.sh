#!/usr/bin/env bash
# Checks the Windows installer under wine, in the wine session (which gives
# wine a desktop folder of its own for menus and icons): it shows its first
# page in Japanese on a Japanese system and in English elsewhere; installed
# silently in Japanese it puts the programs, readable manuals in both
# languages (the Start menu opening those of its own), Japanese
# Start-menu names starting in the documents folder and its registry entries
# in place; the installed quenteb-sort.exe sorts a sample and the installed
# window lists it (through window-probe.exe); the uninstaller, speaking the
# other language, leaves nothing behind; the same in English; and nothing
# is copied into the desktop's menus or icons.
set -euo pipefail
installer=$1
examples=$2
probe=$3
here=$(dirname "$0")
fail() { echo "check-installer: $*" >&2; exit 1; }

[ -n "${XDG_DATA_HOME:-}" ] && [ -n "${XDG_CONFIG_HOME:-}" ] || fail "run in the wine session (scripts/wine-session.sh)"
program_files=$(winepath -u 'C:\Program Files' 2>/dev/null)
start_menu=$(winepath -u 'C:\ProgramData\Microsoft\Windows\Start Menu\Programs' 2>/dev/null)
menu="$start_menu/Quenteb"
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Quenteb'
application='HKLM\Software\Classes\Applications\quenteb.exe'
open_with='HKLM\Software\Classes\.txt\OpenWithList\quenteb.exe'

# Wine takes its language from the locale; a Japanese one is made here, as
# the machine need not have it.
locales=$(mktemp -d)
trap 'rm -rf "$locales"' EXIT
localedef -i ja_JP -f UTF-8 "$locales/ja_JP.UTF-8" >/dev/null 2>&1 || fail "localedef could not make ja_JP.UTF-8"
japanese=(env LOCPATH="$locales" LC_ALL=ja_JP.UTF-8)
english=(env LC_ALL=C.UTF-8)

# The installer's window is captioned in the language it speaks (and then
# names its page). Started through env, which becomes wine and then the
# installer, so that the process id is the installer's; its output is not
# the test's, so that it could not keep ctest waiting.
shows_caption() {
  local -n speak=$1
  local caption=$2 installer_process window
  "${speak[@]}" wine "$installer" >/dev/null 2>&1 &
  installer_process=$!
  window=$(timeout 30 xdotool search --sync --onlyvisible --name "^$caption" | head -n 1) || true
  kill -KILL "$installer_process" 2>/dev/null || true
  wait "$installer_process" 2>/dev/null || true
  [ -n "$window" ] || fail "no installer window captioned \"$caption...\""
}
shows_caption japanese 'Quenteb 1.0 セットアップ'
shows_caption english 'Quenteb 1.0 Setup'

# The manuals read in Notepad: UTF-8 with a byte-order mark, CR LF line ends,
# Japanese as written and nowhere double-encoded (a character's UTF-8 bytes
# read as Latin-1 and encoded again: "è" or "Ã" and the like, then bytes led
# by C2).
check_manual() {
  local name=$1 word=$2 file="$program_files/Quenteb/$1"
  [ "$(head -c 3 "$file" | od -An -tx1 | tr -d ' ')" = efbbbf ] || fail "$name: no byte-order mark"
  iconv -f UTF-8 -t UTF-16 "$file" >/dev/null 2>&1 || fail "$name: not UTF-8"
  ! grep -q -v $'\r$' "$file" || fail "$name: a line not ended by CR LF"
  grep -q -F "$word" "$file" || fail "$name does not hold $word"
  local garbled
  garbled=$(LC_ALL=C grep -m 1 -P '\xC3[\x82-\xAF]\xC2[\x80-\xBF]' "$file") || true
  [ -z "$garbled" ] || fail "$name is double-encoded: $garbled"
}

# The Start-menu entries are these, each starting in the documents folder
# of whoever starts it (the shell expands its variable).
documents=$(wine reg query 'HKCU\Software\Microsoft\Windows\CurrentVersion\Explorer\Shell Folders' /v Personal |
            sed -n 's/.*REG_SZ *//p' | tr -d '\r')
check_shortcuts() {
  local name folder started
  for name in "$@"; do
    [ -f "$menu/$name.lnk" ] || fail "no Start-menu entry \"$name\" (there: $(ls "$menu"))"
    folder=$(python3 "$here/link-working-folder.py" "$menu/$name.lnk")
    started=$(wine cmd /c echo "$folder" | tr -d '\r')
    [ "$started" = "$documents" ] || fail "\"$name\" starts in $folder ($started), not in the documents folder $documents"
  done
  [ "$(ls "$menu" | wc -l)" -eq $# ] || fail "Start-menu entries: $(ls "$menu")"
}

# A Start-menu entry opens the manual in the installer's language: the
# link holds the target's name (in UTF-16 or in the code page).
opens_manual() {
  local name=$1 manual=$2
  python3 -c 'import sys; d = open(sys.argv[1], "rb").read(); t = "\\" + sys.argv[2]
sys.exit(0 if t.encode("utf-16-le") in d or t.encode() in d else 1)' "$menu/$name.lnk" "$manual" ||
    fail "\"$name\" does not open $manual"
}

check_removed() {
  # The uninstaller copies itself and returns at once; give it time to
  # finish (the uninstall key is the last thing it removes).
  for _ in $(seq 50); do
    [ ! -e "$program_files/Quenteb" ] && [ ! -e "$menu" ] && ! wine reg query "$key" >/dev/null 2>&1 && break
    sleep 0.2
  done
  [ ! -e "$program_files/Quenteb" ] || fail "left behind: $(find "$program_files/Quenteb")"
  [ ! -e "$menu" ] || fail "Start-menu entries left behind: $(ls "$menu")"
  ! wine reg query "$key" >/dev/null 2>&1 || fail "uninstall key left behind"
  ! wine reg query "$application" >/dev/null 2>&1 || fail "\"Open with\" entry left behind"
  ! wine reg query "$open_with" >/dev/null 2>&1 || fail "text files' \"Open with\" entry left behind"
}

"${japanese[@]}" wine "$installer" /S
[ -f "$program_files/Quenteb/quenteb.exe" ] || fail "quenteb.exe was not installed"
[ -f "$program_files/Quenteb/quenteb-sort.exe" ] || fail "quenteb-sort.exe was not installed"
check_manual quenteb.txt 'The window'
check_manual quenteb-sort.txt 'ENVIRONMENT'
check_manual quenteb.ja.txt 'ウィンドウ'
check_manual quenteb-sort.ja.txt '環境変数'
check_shortcuts Quenteb 'Quenteb 説明書' 'quenteb-sort 説明書' 'Quenteb のアンインストール'
opens_manual 'Quenteb 説明書' quenteb.ja.txt
opens_manual 'quenteb-sort 説明書' quenteb-sort.ja.txt
wine reg query "$key" /v DisplayName >/dev/null 2>&1 || fail "no uninstall key"
wine reg query "$application\shell\open\command" >/dev/null 2>&1 || fail "no \"Open with\" command"
wine reg query "$open_with" >/dev/null 2>&1 || fail "not offered for text files"

# The installed program sorts an installed sample as the sources' sample.
installed=$(wine 'C:\Program Files\Quenteb\quenteb-sort.exe' --figures 'C:\Program Files\Quenteb\examples\library1.txt')
expected=$(wine 'C:\Program Files\Quenteb\quenteb-sort.exe' --figures "$(winepath -w "$examples/library1.txt")")
[ -n "$installed" ] && [ "$installed" = "$expected" ] || fail "the installed program gave: $installed"

# The installed window shows the sample: all its entries listed.
entries=$(wine 'C:\Program Files\Quenteb\quenteb-sort.exe' 'C:\Program Files\Quenteb\examples\library1.txt' | wc -l)
shown=$(wine "$probe" 'C:\Program Files\Quenteb\quenteb.exe' 'C:\Program Files\Quenteb\examples\library1.txt' | tr -d '\r')
[ "$shown" = "Quenteb Ver1.00: $entries entries" ] || fail "the installed window showed: $shown (expected $entries entries)"

"${english[@]}" wine "$program_files/Quenteb/uninstall.exe" /S
check_removed

"${english[@]}" wine "$installer" /S
check_shortcuts Quenteb 'Quenteb manual' 'quenteb-sort manual' 'Uninstall Quenteb'
opens_manual 'Quenteb manual' quenteb.txt
opens_manual 'quenteb-sort manual' quenteb-sort.txt
"${japanese[@]}" wine "$program_files/Quenteb/uninstall.exe" /S
check_removed

# Wine's menu builder would have copied the shortcuts into the desktop's
# menus and their icons beside them.
copied=$(find "$XDG_DATA_HOME" "$XDG_CONFIG_HOME" -mindepth 1 | head -n 20)
[ -z "$copied" ] || fail "copied into the desktop's menus and icons: $copied"
echo "installed, ran and uninstalled cleanly, in Japanese and in English"
