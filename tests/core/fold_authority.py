#!/usr/bin/env python3
"""Writes what search folding must give, from Python's own Unicode data and
codecs and from Unicode's CaseFolding.txt: on the folded ranges, the JIS
form of a character taken as code page 932 has it, then NFKC, then case
folding, then katakana to hiragana; elsewhere simple case folding alone.

Usage: fold_authority.py OUTPUT CASEFOLDING_TXT

Each line is a kind, a tab, a text, a tab and its folded form, both as
hexadecimal code points separated by spaces. Kind C: a character of the
folded ranges (or one that code page 932 takes as another), each on its
own. Kind P: a pair of those, listed only where folding the pair differs
from folding each character, as when a voicing mark joins the kana before
it. Kind F: a character elsewhere that simple case folding changes; every
other character must stay as it is.
"""
import sys
import unicodedata

RANGES = [range(0x00, 0x80), range(0x3000, 0x3100), range(0xFF01, 0xFFA0), range(0xFFE0, 0xFFEF)]


def jis_x_0208_codes():
    for lead in list(range(0x81, 0xA0)) + list(range(0xE0, 0xF0)):
        for trail in range(0x40, 0xFD):
            code = bytes([lead, trail])
            try:
                yield code.decode("shift_jis"), code.decode("cp932")
            except UnicodeDecodeError:
                pass


# Where JIS-based tables and code page 932 read a JIS X 0208 code as two
# characters, the character code page 932 has. JIS X 0208 itself names
# 1-29 EM DASH, which Python's codecs read as HORIZONTAL BAR as code page
# 932 does.
CP932_FORM = {jis: cp932 for jis, cp932 in jis_x_0208_codes() if jis != cp932}
CP932_FORM["\u2014"] = "\u2015"


def katakana_to_hiragana(c):
    code = ord(c)
    if 0x30A1 <= code <= 0x30F6 or code in (0x30FD, 0x30FE):
        return chr(code - 0x60)
    return c


def folded(text):
    text = "".join(CP932_FORM.get(c, c) for c in text)
    return "".join(map(katakana_to_hiragana, unicodedata.normalize("NFKC", text).casefold()))


def simple_case_folding(path):
    folding = {}
    with open(path, encoding="utf-8") as file:
        for line in file:
            fields = [field.strip() for field in line.split("#")[0].split(";")]
            if len(fields) >= 3 and fields[1] in ("C", "S"):
                code, to = int(fields[0], 16), int(fields[2], 16)
                # Python's full case folding agrees wherever folding is one
                # character for one, on the characters Python knows.
                if fields[1] == "C" and unicodedata.category(chr(code)) != "Cn":
                    assert chr(code).casefold() == chr(to), hex(code)
                folding[code] = to
    return folding


def hexes(text):
    return " ".join(f"{ord(c):X}" for c in text)


def main(path, case_folding_path):
    characters = [chr(code) for r in RANGES for code in r]
    characters += sorted((set(CP932_FORM) | set(CP932_FORM.values())) - set(characters))
    single = {c: folded(c) for c in characters}
    with open(path, "w", encoding="ascii") as out:
        for c in characters:
            out.write(f"C\t{hexes(c)}\t{hexes(single[c])}\n")
        for a in characters:
            for b in characters:
                pair = folded(a + b)
                if pair != single[a] + single[b]:
                    out.write(f"P\t{hexes(a + b)}\t{hexes(pair)}\n")
        for code, to in sorted(simple_case_folding(case_folding_path).items()):
            if chr(code) not in single:
                out.write(f"F\t{code:X}\t{to:X}\n")


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
