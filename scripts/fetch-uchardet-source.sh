#!/usr/bin/env bash
# Fetches Debian's source of the uchardet the machine has (for the Windows
# build) into the folder given, through an apt configuration of its own that
# adds the deb-src entry: the machine's own apt sources stay untouched.
set -euo pipefail
dest=$1
version=$(dpkg-query -W -f='${source:Version}' libuchardet-dev)
[ -d "$dest/uchardet-${version%-*}" ] && exit 0

apt_dir=$(mktemp -d)
trap 'rm -rf "$apt_dir"' EXIT
mkdir -p "$apt_dir/parts" "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
# The same archive and suite as the machine's own binary packages.
sed -n 's/^URIs: *//p' /etc/apt/sources.list.d/debian.sources 2>/dev/null | head -n 1 >"$apt_dir/uri"
uri=$(cat "$apt_dir/uri"); uri=${uri:-http://deb.debian.org/debian}
codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
cat >"$apt_dir/parts/source.sources" <<SOURCES
Types: deb-src
URIs: $uri
Suites: $codename
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SOURCES
apt_options=(-o "Dir::Etc::SourceList=/dev/null" -o "Dir::Etc::SourceParts=$apt_dir/parts"
             -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache" -o "APT::Sandbox::User=root")
apt-get "${apt_options[@]}" update >/dev/null
mkdir -p "$dest"
(cd "$dest" && apt-get "${apt_options[@]}" source "uchardet=$version" >/dev/null)
