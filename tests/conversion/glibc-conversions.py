#!/usr/bin/env python3
"""Writes what the core's conversions must give, worked out with glibc's
iconv: every single byte and lead/trail pair of code page 932 shown and
saved, every BMP code point read from UTF-8, every JIS X 0208 and JIS X 0212
cell read from EUC-JP, broken sequences, and random lines cut at 100 bytes.

Each output line is "kind input output replaced" (bytes in hex, "-" for
none), for the kinds
  show       DecodeShiftJis, controls kept
  show-safe  DecodeShiftJis, terminal controls replaced
  to-utf8    AppendConverted from Shift-JIS to UTF-8
  to-euc     AppendConverted from Shift-JIS to EUC-JP
  from-utf8  TToShiftJis from UTF-8, at most 100 bytes
  from-euc   TToShiftJis from EUC-JP, at most 100 bytes
iconv decides every character; what happens around a character that it
cannot convert is the program's own rule, written out below. The file is
made once on a glibc system and read by the same test on every platform.

Usage: glibc-conversions.py OUTPUT
"""

import ctypes
import errno
import random
import sys

libc = ctypes.CDLL(None, use_errno=True)
libc.iconv_open.restype = ctypes.c_void_p
libc.iconv_open.argtypes = [ctypes.c_char_p, ctypes.c_char_p]
libc.iconv.restype = ctypes.c_size_t
libc.iconv.argtypes = [ctypes.c_void_p] + [ctypes.POINTER(ctypes.c_char_p), ctypes.POINTER(ctypes.c_size_t)] * 2
FAILED = ctypes.c_size_t(-1).value


class Iconv:
    """One glibc conversion, as the program used it: converts into at most
    room bytes and says why it stopped (None when it converted it all)."""

    def __init__(self, to, source):
        self.handle = libc.iconv_open(to.encode(), source.encode())
        if self.handle in (None, ctypes.c_void_p(-1).value):
            sys.exit(f"glibc-conversions.py: iconv cannot convert {source} to {to}")

    def __call__(self, data, room):
        in_buffer = ctypes.create_string_buffer(data, len(data))
        in_pointer = ctypes.c_char_p(ctypes.addressof(in_buffer))
        in_left = ctypes.c_size_t(len(data))
        out_buffer = ctypes.create_string_buffer(max(room, 1))
        out_pointer = ctypes.c_char_p(ctypes.addressof(out_buffer))
        out_left = ctypes.c_size_t(room)
        result = libc.iconv(self.handle, ctypes.byref(in_pointer), ctypes.byref(in_left),
                            ctypes.byref(out_pointer), ctypes.byref(out_left))
        error = ctypes.get_errno()
        libc.iconv(self.handle, None, None, None, None)
        stop = None
        if result == FAILED:
            stop = {errno.EILSEQ: "unconvertible", errno.EINVAL: "incomplete", errno.E2BIG: "full"}[error]
        return out_buffer.raw[:room - out_left.value], len(data) - in_left.value, stop


CP932_TO_UTF8 = Iconv("UTF-8", "CP932")
UTF8_TO_CP932 = Iconv("CP932", "UTF-8")
EUC_TO_CP932 = Iconv("CP932", "EUC-JP")
EUC_TO_UTF8 = Iconv("UTF-8", "EUC-JP")
CP932_TO_EUC = Iconv("EUC-JP", "CP932")
UTF8_TO_EUC = Iconv("EUC-JP", "UTF-8")

REPLACEMENT = "\ufffd".encode()
GETA = b"\x81\xac"       # 〓 in Shift-JIS
EUC_GETA = b"\xa2\xae"   # 〓 in EUC-JP
# What Windows shows for the single bytes that code page 932 leaves out.
UNDEFINED_SINGLE = {0x80: "\u0080", 0xA0: "\uf8f0", 0xFD: "\uf8f1", 0xFE: "\uf8f2", 0xFF: "\uf8f3"}
# The six characters that JIS-based converters produce where code page 932
# has a character of its own: saved in EUC-JP, the code page 932 character
# becomes the JIS one.
JIS_CHARACTERS = {"\uff5e": "\u301c", "\u2225": "\u2016", "\uff0d": "\u2212",
                  "\uffe0": "\u00a2", "\uffe1": "\u00a3", "\uffe2": "\u00ac"}


def is_lead(byte):
    return 0x81 <= byte <= 0x9F or 0xE0 <= byte <= 0xFC


def is_trail(byte):
    return 0x40 <= byte <= 0xFC and byte != 0x7F


def is_control(byte):
    return (byte < 0x20 and byte != 0x09) or byte in (0x7F, 0x80)


def utf8_character_length(text):
    """How many bytes the program skipped for a character of UTF-8 that
    iconv could not convert: the length its first byte announces when the
    bytes after it continue it, else 1."""
    lead = text[0]
    length = 1 if lead < 0x80 else 4 if lead >= 0xF0 else 3 if lead >= 0xE0 else 2 if lead >= 0xC0 else 1
    if length > len(text) or any(byte & 0xC0 != 0x80 for byte in text[1:length]):
        return 1
    return length


def euc_character_length(text):
    lead = text[0]
    length = 3 if lead == 0x8F else 2 if lead == 0x8E or 0xA1 <= lead <= 0xFE else 1
    if length > len(text):
        return 1
    if any(byte < 0xA1 or byte == 0xFF for byte in text[1:length]):
        return 1
    return length


def show_run(data):
    text = b""
    while data:
        out, used, stop = CP932_TO_UTF8(data, len(data) * 3)
        text += out
        data = data[used:]
        if stop is None:
            break
        if data[0] in UNDEFINED_SINGLE:
            text += UNDEFINED_SINGLE[data[0]].encode()
            data = data[1:]
        else:
            text += REPLACEMENT
            data = data[2 if is_lead(data[0]) and len(data) > 1 and is_trail(data[1]) else 1:]
    return text


def show(data, replace_controls):
    if not replace_controls:
        return show_run(data)
    text, begin, i = b"", 0, 0
    while i < len(data):
        if is_lead(data[i]) and i + 1 < len(data) and is_trail(data[i + 1]):
            i += 2
            continue
        if is_control(data[i]):
            text += show_run(data[begin:i]) + REPLACEMENT
            begin = i + 1
        i += 1
    return text + show_run(data[begin:])


def to_euc(line):
    text, replaced = b"", 0
    while line:
        out, used, stop = CP932_TO_EUC(line, len(line) * 3)
        text += out
        line = line[used:]
        if stop in (None, "full"):
            break
        # A lead byte takes the byte after it only when that is a trail
        # byte (the program took any byte before; that lost a space or a
        # letter after a stray lead byte).
        length = 2 if is_lead(line[0]) and len(line) > 1 and is_trail(line[1]) else 1
        character = show(line[:length], False).decode()
        jis = JIS_CHARACTERS.get(character)
        converted = UTF8_TO_EUC(jis.encode(), 8) if jis else None
        if converted and converted[2] is None:
            text += converted[0]
        else:
            text += EUC_GETA
            replaced += 1
        line = line[length:]
    return text, replaced


def not_carried_in_utf8(shown):
    """What the program counts of Shift-JIS shown in UTF-8: the replacement
    mark, U+0080 and the private-use characters."""
    return sum(1 for c in shown.decode() if c in "\ufffd\u0080" or 0xE000 <= ord(c) <= 0xF8FF)


def broken_tail(line, source):
    """The pieces that the program takes for the character that a line ends
    inside: all of it in UTF-8; in EUC-JP 0x8F and a byte of a row glibc
    knows together, else each byte on its own."""
    if source == "utf-8" or (len(line) == 2 and 0xA2 <= line[1] <= 0xED):
        return [line]
    return [line[i:i + 1] for i in range(len(line))]


def tag_characters(data):
    return sum(1 for c in data.decode("utf-8", "replace") if 0xE0000 <= ord(c) <= 0xE007F)


def to_shift_jis(line, source, max_bytes=100):
    converter = UTF8_TO_CP932 if source == "utf-8" else EUC_TO_CP932
    text, replaced = b"", 0
    while line:
        out, used, stop = converter(line, max_bytes - len(text))
        text += out
        # Tag characters only label the text: iconv drops them, the program counts them.
        if source == "utf-8":
            replaced += tag_characters(line[:used])
        line = line[used:]
        # A character broken off at the end of the line is "〓" as one in its middle is.
        if stop == "incomplete":
            for _ in broken_tail(line, source):
                if len(text) + len(GETA) > max_bytes:
                    break
                replaced += 1
                text += GETA
            break
        if stop != "unconvertible":
            break
        # What iconv cannot convert becomes one "〓" (the program took an
        # overlong UTF-8 form of the six JIS characters for the character;
        # every other overlong form was "〓" already).
        length = utf8_character_length(line) if source == "utf-8" else euc_character_length(line)
        if len(text) + len(GETA) > max_bytes:
            break
        replaced += 1
        text += GETA
        line = line[length:]
    return text, replaced


def hexed(data):
    return data.hex() if data else "-"


def main():
    output = open(sys.argv[1], "w", encoding="ascii")

    def write(kind, data, result, replaced=0):
        output.write(f"{kind} {hexed(data)} {hexed(result)} {replaced}\n")

    # Code page 932: every single byte and every lead byte with every byte
    # after it, alone and as the start of a line.
    shift_jis = [bytes([b]) for b in range(256)]
    shift_jis += [bytes([lead, trail]) for lead in range(256) if is_lead(lead) for trail in range(256)]
    rng = random.Random(932)
    pieces = shift_jis + [b"A", b" ", b"\x93\xfa", b"\x81\x60"] * 200
    shift_jis += [b"".join(rng.choice(pieces) for _ in range(rng.randint(1, 60))) for _ in range(1000)]
    for data in shift_jis:
        write("show", data, show(data, False))
        write("show-safe", data, show(data, True))
        shown = show(data, False)
        write("to-utf8", data, shown, not_carried_in_utf8(shown))
        write("to-euc", data, *to_euc(data))

    # UTF-8: every BMP code point (surrogates as their three bytes), some
    # beyond it, and broken sequences.
    utf8 = [chr(c).encode("utf-8", "surrogatepass") for c in range(0x10000)]
    utf8 += [chr(c).encode() for c in (0x10000, 0x1F600, 0x2A6A5, 0xE0001, 0xE007F, 0xE0080, 0x10FFFF)]
    utf8 += [bytes([a, b]) for a in range(0x80, 0x100) for b in range(256)]
    edges = [0x00, 0x41, 0x7F, 0x80, 0x8F, 0x90, 0x9F, 0xA0, 0xBF, 0xC0, 0xC2, 0xE0, 0xF0, 0xFF]
    utf8 += [bytes([a, b, c]) for a in range(0xE0, 0x100) for b in edges for c in edges]
    utf8 += [bytes([a, b, c, d]) for a in range(0xF0, 0x100) for b in edges for c in (0x80, 0xBF) for d in edges]
    utf8 += [bytes([a]) + b"A" for a in range(0x80, 0x100)]
    for c in [0x41, 0xA2, 0xA3, 0xA5, 0xAC, 0x2016, 0x2212, 0x301C, 0x65E5]:
        utf8.append(bytes([0xF0, 0x80 | c >> 12, 0x80 | c >> 6 & 0x3F, 0x80 | c & 0x3F]))
        if c < 0x800:
            utf8.append(bytes([0xE0, 0x80 | c >> 6, 0x80 | c & 0x3F]))
    characters = [chr(c) for c in (0x41, 0x20, 0xFF76, 0x65E5, 0x301C, 0xFF5E, 0xA5, 0x203E, 0x2014, 0xE9, 0x1F600)]
    characters += [chr(rng.randint(0x20, 0xFFFF)) for _ in range(200)]
    broken = [b"\x80", b"\xc0\x80", b"\xe6\x97", b"\xed\xa0\x80", b"\xff"]
    for _ in range(1000):
        line = b""
        for _ in range(rng.randint(1, 80)):
            line += rng.choice(broken) if rng.random() < 0.03 else rng.choice(characters).encode("utf-8", "surrogatepass")
        utf8.append(line)
    for data in utf8:
        write("from-utf8", data, *to_shift_jis(data, "utf-8"))

    # EUC-JP: every JIS X 0208 and JIS X 0212 cell, half-width katakana,
    # every two bytes from a byte above 127, every 0x8F sequence.
    euc = [bytes([0x8E, b]) for b in range(256)]
    euc += [bytes([a, b]) for a in range(0x80, 0x100) for b in range(256)]
    euc += [bytes([0x8F, a, b]) for a in range(256) for b in range(256)]
    euc += [bytes([a]) + b"A" for a in range(0x80, 0x100)]
    cells = [bytes([a, b]) for a in range(0xA1, 0xFF) for b in range(0xA1, 0xFF)]
    cells += [b"\x8f" + cell for cell in cells] + [bytes([0x8E, b]) for b in range(0xA1, 0xE0)] + [b"A", b" "] * 500
    broken = [b"\x80", b"\xff", b"\x8e\xe0", b"\xa1", b"\x8f\xa1"]
    for _ in range(1000):
        line = b"".join(rng.choice(broken) if rng.random() < 0.03 else rng.choice(cells)
                        for _ in range(rng.randint(1, 80)))
        euc.append(line)
    for data in euc:
        write("from-euc", data, *to_shift_jis(data, "euc-jp"))


if __name__ == "__main__":
    main()
