#!/usr/bin/env bash
# Installs the Windows installer silently under wine, runs the installed
# quenteb-sort.exe on a sample, starts the installed window with a sample
# and sees it list the sample (through window-probe.exe, on the wine session's
# display), uninstalls, and checks that nothing is left.
set -euo pipefail
installer=$1
examples=$2
probe=$3
fail() { echo "check-installer: $*" >&2; exit 1; }

program_files=$(winepath -u 'C:\Program Files' 2>/dev/null)
start_menu=$(winepath -u 'C:\ProgramData\Microsoft\Windows\Start Menu\Programs' 2>/dev/null)
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Quenteb'
application='HKLM\Software\Classes\Applications\quenteb.exe'
open_with='HKLM\Software\Classes\.txt\OpenWithList\quenteb.exe'

wine "$installer" /S
[ -f "$program_files/Quenteb/quenteb.exe" ] || fail "quenteb.exe was not installed"
[ -f "$program_files/Quenteb/quenteb-sort.exe" ] || fail "quenteb-sort.exe was not installed"
[ -f "$program_files/Quenteb/quenteb-sort.txt" ] && [ -f "$program_files/Quenteb/quenteb.txt" ] || fail "the manuals were not installed"
[ -f "$start_menu/Quenteb/Quenteb.lnk" ] || fail "no Start-menu entry for the window"
[ -f "$start_menu/Quenteb/quenteb-sort manual.lnk" ] || fail "no Start-menu entry for the manual"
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

wine "$program_files/Quenteb/uninstall.exe" /S
# The uninstaller copies itself and returns at once; give it time to finish.
for _ in $(seq 50); do [ -e "$program_files/Quenteb" ] || break; sleep 0.2; done
[ ! -e "$program_files/Quenteb" ] || fail "left behind: $(find "$program_files/Quenteb")"
[ ! -e "$start_menu/Quenteb" ] || fail "Start-menu folder left behind"
! wine reg query "$key" >/dev/null 2>&1 || fail "uninstall key left behind"
! wine reg query "$application" >/dev/null 2>&1 || fail "\"Open with\" entry left behind"
! wine reg query "$open_with" >/dev/null 2>&1 || fail "text files' \"Open with\" entry left behind"
echo "installed, ran and uninstalled cleanly"
