#!/usr/bin/env python3
"""Prints the working folder ("Start in") a Windows shortcut (.lnk) names,
as stored, environment variables unexpanded; nothing if it names none.
Usage: link-working-folder.py LINK"""
import struct
import sys

# The shell link format: a header of 0x4C bytes whose flags say which parts
# follow: an item list and a location block (skipped here), then counted
# strings in a fixed order, UTF-16 when the link is Unicode.
HAS_ITEM_LIST, HAS_LOCATION, IS_UNICODE = 0x1, 0x2, 0x80
STRINGS = (("name", 0x4), ("relative path", 0x8), ("working folder", 0x10))


def working_folder(link):
    flags = struct.unpack_from("<I", link, 0x14)[0]
    at = 0x4C
    if flags & HAS_ITEM_LIST:
        at += 2 + struct.unpack_from("<H", link, at)[0]
    if flags & HAS_LOCATION:
        at += struct.unpack_from("<I", link, at)[0]
    width = 2 if flags & IS_UNICODE else 1
    for name, flag in STRINGS:
        if not flags & flag:
            continue
        count = struct.unpack_from("<H", link, at)[0]
        text = link[at + 2:at + 2 + count * width]
        at += 2 + count * width
        if name == "working folder":
            return text.decode("utf-16-le" if width == 2 else "latin-1").rstrip("\0")
    return ""


if __name__ == "__main__":
    with open(sys.argv[1], "rb") as file:
        print(working_folder(file.read()))
