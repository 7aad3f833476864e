#!/usr/bin/env bash
# Every text the code shows through Tr or marks with Translatable, and every
# translatable text of the form ui/Main.ui, is in the catalogue with its
# English: xgettext collects the code's texts as a template, Qt's lupdate
# the form's (made a template by lconvert), msgcmp finds any the catalogue
# lacks or leaves untranslated, and msgfmt checks the catalogue itself (no
# fuzzy entries, no duplicates).
set -euo pipefail
source_dir=$1
cd "$source_dir"
export LC_ALL=C.UTF-8  # the gettext tools read the texts as the locale's characters
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# xgettext warns of every msgid that is not ASCII, as all of ours are: its
# output is shown only when it fails.
find core cli app ui -name '*.cpp' -o -name '*.h' | sort |
  xgettext --from-code=UTF-8 --language=C++ --keyword= --keyword=Tr:1 --keyword=Translatable:1 \
    --no-location -f - -o "$work/code.pot" 2>"$work/log" || { cat "$work/log" >&2; exit 1; }
[ -s "$work/code.pot" ] || { echo "no texts found in the code" >&2; exit 1; }
# The form's texts come in the form's context (TForm1); the catalogue, one
# for both windows, has none.
qt_tools=$(qtpaths6 --query QT_HOST_BINS)
"$qt_tools/lupdate" -silent -locations none ui/Main.ui -ts "$work/form.ts" >"$work/log" 2>&1 ||
  { cat "$work/log" >&2; exit 1; }
"$qt_tools/lconvert" -i "$work/form.ts" -of pot -o - | sed '/^msgctxt /d' >"$work/form.pot"
grep -q '^msgid "[^"]' "$work/form.pot" || { echo "no texts found in ui/Main.ui" >&2; exit 1; }
msgcat --use-first "$work/code.pot" "$work/form.pot" -o "$work/all.pot"
msgfmt --check-format --check-domain -o /dev/null catalogue/en.po
if ! msgcmp catalogue/en.po "$work/all.pot" 2>"$work/log"; then
  # The template goes with the work folder: the msgid before each msgstr
  # named is shown.
  cat "$work/log" >&2
  sed -n 's/^[^:]*all\.pot:\([0-9]*\):.*/\1/p' "$work/log" | while read -r line; do
    sed -n "$((line - 1))p" "$work/all.pot" >&2
  done
  exit 1
fi
grep -q . <(msgattrib --only-fuzzy catalogue/en.po) && { echo "catalogue/en.po has fuzzy entries" >&2; exit 1; }
echo "every text of the code and the form is in catalogue/en.po"
