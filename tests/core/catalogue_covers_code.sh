#!/usr/bin/env bash
# Every text the code shows through Tr or marks with Translatable is in the
# catalogue with its English: xgettext collects them as a template, msgcmp
# finds any the catalogue lacks or leaves untranslated, and msgfmt checks
# the catalogue itself (no fuzzy entries, no duplicates).
set -euo pipefail
source_dir=$1
cd "$source_dir"
export LC_ALL=C.UTF-8  # the gettext tools read the texts as the locale's characters
template=$(mktemp)
log=$(mktemp)
trap 'rm -f "$template" "$log"' EXIT
# xgettext warns of every msgid that is not ASCII, as all of ours are: its
# output is shown only when it fails.
find core cli app -name '*.cpp' -o -name '*.h' | sort |
  xgettext --from-code=UTF-8 --language=C++ --keyword= --keyword=Tr:1 --keyword=Translatable:1 \
    --no-location -f - -o "$template" 2>"$log" || { cat "$log" >&2; exit 1; }
[ -s "$template" ] || { echo "no texts found in the code" >&2; exit 1; }
msgfmt --check-format --check-domain -o /dev/null catalogue/en.po
msgcmp catalogue/en.po "$template"
grep -q . <(msgattrib --only-fuzzy catalogue/en.po) && { echo "catalogue/en.po has fuzzy entries" >&2; exit 1; }
echo "every text of the code is in catalogue/en.po"
