#!/usr/bin/env bash
# Checks what scripts/package.sh made in build-release/ (or the build folder
# given): the installed files, the desktop entry, metainfo and manual pages
# against their validators, and the .deb's contents, programs and lintian.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-release}
id=io.github.quenteb.quenteb

fail() { echo "check-package: $*" >&2; exit 1; }
for tool in cmake desktop-file-validate appstreamcli man dpkg-deb lintian; do
  command -v "$tool" >/dev/null ||
    fail "$tool is missing (Debian packages desktop-file-utils appstream man-db dpkg lintian)"
done
[ -f "$build/CMakeCache.txt" ] || fail "no build in $build; run scripts/package.sh first"

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

expected=(
  bin/quenteb
  bin/quenteb-sort
  share/applications/$id.desktop
  share/icons/hicolor/scalable/apps/$id.svg
  share/icons/hicolor/48x48/apps/$id.png
  share/icons/hicolor/256x256/apps/$id.png
  share/metainfo/$id.metainfo.xml
  share/man/man1/quenteb.1.gz
  share/man/man1/quenteb-sort.1.gz
  share/man/ja/man1/quenteb.1.gz
  share/man/ja/man1/quenteb-sort.1.gz
)

# The install tree.
cmake --install "$build" --prefix "$tmp/root" >/dev/null || fail "cmake --install failed"
for f in "${expected[@]}"; do
  [ -f "$tmp/root/$f" ] || fail "not installed: $f"
done

# The validators: any output at all is a finding.
out=$(desktop-file-validate "$tmp/root/share/applications/$id.desktop" 2>&1) && [ -z "$out" ] ||
  fail "desktop-file-validate: $out"
out=$(appstreamcli validate --no-net "$tmp/root/share/metainfo/$id.metainfo.xml" 2>&1) ||
  fail "appstreamcli validate: $out"
for page in man1/quenteb man1/quenteb-sort ja/man1/quenteb ja/man1/quenteb-sort; do
  out=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 \
        man --warnings -E UTF-8 -l "$tmp/root/share/man/$page.1.gz" 2>&1 >/dev/null) ||
    fail "man $page: $out"
  [ -z "$out" ] || fail "man $page warns: $out"
done
# "man -L ja" finds the Japanese pages, and the English ones are the default.
for page in quenteb quenteb-sort; do
  [ "$(MANPATH="$tmp/root/share/man" man -L ja -w "$page")" = "$tmp/root/share/man/ja/man1/$page.1.gz" ] ||
    fail "man -L ja does not find the Japanese $page(1)"
  [ "$(MANPATH="$tmp/root/share/man" LANGUAGE= LC_ALL=C.UTF-8 man -w "$page")" = "$tmp/root/share/man/man1/$page.1.gz" ] ||
    fail "man does not find the English $page(1) by default"
done

# The package: its file list, then the programs as they come out of it.
debs=("$build"/quenteb_*.deb)
deb=${debs[0]}
[ -f "$deb" ] || fail "no quenteb_*.deb in $build; run scripts/package.sh"
listing=$(dpkg-deb -c "$deb") || fail "dpkg-deb cannot read $deb"
for f in "${expected[@]}" share/doc/quenteb/copyright share/doc/quenteb/changelog.gz; do
  grep -q " \./usr/$f\$" <<<"$listing" || fail "$deb lacks /usr/$f"
done
version=$(dpkg-deb -f "$deb" Version)
dpkg-deb -x "$deb" "$tmp/deb"
sort_program=$tmp/deb/usr/bin/quenteb-sort
out=$("$sort_program" --version) || fail "quenteb-sort --version failed"
[ "$(head -n 1 <<<"$out")" = "quenteb-sort $version" ] ||
  fail "quenteb-sort --version says '$out', not 'quenteb-sort $version'"
out=$("$sort_program" --figures examples/library1.txt) || fail "quenteb-sort --figures failed"
# library1.txt holds 40 entries; the count is the first figure.
[ "$(head -n 1 <<<"$out" | cut -f 2)" = 40 ] || fail "quenteb-sort --figures gave: $out"

lintian --fail-on error "$deb" || fail "lintian finds errors in $deb"
echo "check-package: $deb is fine"
