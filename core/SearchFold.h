#pragma once

#include <string>
#include <string_view>

// Search compares text in one folded form, UTF-8, in which the ways of
// writing a word in a listing meet: capital and small letters, full-width
// and half-width forms (a half-width kana and a ﾞ or ﾟ after it become the
// one voiced kana), katakana and hiragana. On ASCII, U+3000 to U+30FF and
// U+FF01 to U+FF9F the result is what Unicode's NFKC, then case folding,
// then katakana to hiragana give; other characters stay as they are.

// Appends the folded form of UTF-8 text; a byte that is not part of a
// well-formed character counts as U+FFFD.
void AppendFolded(std::string& Folded, std::string_view Utf8);

std::string Folded(std::string_view Utf8);

// The same for listing bytes (Shift-JIS, decoded as they are shown).
void AppendFoldedShiftJis(std::string& Folded, std::string_view Bytes);

std::string FoldedShiftJis(std::string_view Bytes);
