#pragma once

#include <string>
#include <string_view>

namespace quenteb {

// Search compares text in one folded form, UTF-8, in which the ways of
// writing a word in a listing meet: capital and small letters of every
// script (Unicode's simple case folding), full-width and half-width forms
// (a half-width kana and a ﾞ or ﾟ after it become the one voiced kana),
// katakana and hiragana, and the characters that JIS-based tables and code
// page 932 give the same code (〜 and ～, ‖ and ∥, − and －, ¢ and ￠, £ and
// ￡, ¬ and ￢, — and ―), which a listing may hold either way after passing
// through EUC-JP or UTF-8. On ASCII, U+3000 to U+30FF, U+FF01 to U+FF9F and
// U+FFE0 to U+FFEE the result is what Unicode's NFKC, then case folding,
// then katakana to hiragana give once those characters are taken as code
// page 932 has them; other characters are only case folded.

// Appends the folded form of UTF-8 text; a byte that is not part of a
// well-formed character counts as U+FFFD.
void AppendFolded(std::string& Folded, std::string_view Utf8);

std::string Folded(std::string_view Utf8);

// The same for listing bytes (Shift-JIS, decoded as they are shown), except
// that the byte 0x5C is the yen sign, as JIS X 0201 has it and as Japanese
// systems show it, so that ¥ and ￥ find it.
void AppendFoldedShiftJis(std::string& Folded, std::string_view Bytes);

std::string FoldedShiftJis(std::string_view Bytes);

// UTF-8 text read from EUC-JP, whose 0x5C is the yen sign as often as a
// backslash (glibc writes ¥ there): folded as AppendFolded does, with a
// backslash folded as the yen sign, as in Shift-JIS bytes.
void AppendFoldedWithYenSign(std::string& Folded, std::string_view Utf8);

// Typed text folded to meet Shift-JIS listing bytes: a backslash is the yen
// sign too, as the key that types it shows on a Japanese keyboard. Against
// text folded by AppendFolded a backslash only matches a backslash.
std::string FoldedForShiftJis(std::string_view Utf8);

} // namespace quenteb
