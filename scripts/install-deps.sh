#!/usr/bin/env bash
# Installs from Debian's archive whatever of the build and test tools is
# missing, and any further packages named as arguments.
set -euo pipefail

packages=(
  build-essential cmake python3
  qt6-base-dev qt6-translations-l10n fonts-ipafont-gothic
  qt6-l10n-tools  # lupdate and lconvert: the catalogue check reads the form
  libgtest-dev libgmock-dev libbenchmark-dev
  libuchardet-dev
  unicode-data
  gettext  # checks the text catalogue
  python3
  xvfb xauth xdotool imagemagick
  libreoffice-calc-nogui  # a real spreadsheet opens the CSV in a test
  "$@"
)

if ! command -v dpkg-query >/dev/null; then
  echo "install-deps: not a Debian system; install these (or your system's equivalents) yourself:" >&2
  echo "  ${packages[*]}" >&2
  exit 0
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
$sudo apt-get update
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
