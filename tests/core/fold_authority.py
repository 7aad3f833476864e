#!/usr/bin/env python3
"""Writes what search folding must give, from Python's own Unicode data:
NFKC, then case folding, then katakana to hiragana.

Each line is a text, a tab and its folded form, both as hexadecimal code
points separated by spaces. Every character of the folded ranges is listed
on its own; a pair of them is listed only where folding the pair differs
from folding each character, as when a voicing mark joins the kana before it.
"""
import sys
import unicodedata

RANGES = [range(0x00, 0x80), range(0x3000, 0x3100), range(0xFF01, 0xFFA0)]


def katakana_to_hiragana(c):
    code = ord(c)
    if 0x30A1 <= code <= 0x30F6 or code in (0x30FD, 0x30FE):
        return chr(code - 0x60)
    return c


def folded(text):
    return "".join(map(katakana_to_hiragana, unicodedata.normalize("NFKC", text).casefold()))


def hexes(text):
    return " ".join(f"{ord(c):X}" for c in text)


def main(path):
    characters = [chr(code) for r in RANGES for code in r]
    single = {c: folded(c) for c in characters}
    with open(path, "w", encoding="ascii") as out:
        for c in characters:
            out.write(f"{hexes(c)}\t{hexes(single[c])}\n")
        for a in characters:
            for b in characters:
                pair = folded(a + b)
                if pair != single[a] + single[b]:
                    out.write(f"{hexes(a + b)}\t{hexes(pair)}\n")


if __name__ == "__main__":
    main(sys.argv[1])
