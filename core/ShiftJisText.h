#pragma once

#include <string>
#include <string_view>

namespace quenteb {

// Listing bytes are Shift-JIS (Microsoft's code page 932); these turn them
// into UTF-8 text for display only, the same way in the window and in the
// batch sorter. The bytes themselves are never changed.
//
// Bytes that code page 932 leaves undefined show as Windows shows them:
// 0x80 as U+0080, 0xA0 as U+F8F0, 0xFD to 0xFF as U+F8F1 to U+F8F3. An
// invalid or undefined double-byte code and half a character at the end (a
// line cut at 100 bytes) show as the replacement mark U+FFFD.

enum class TControlCharacters {
    Keep,
    // C0 controls other than TAB, DEL and C1 controls become U+FFFD, so
    // that a listing cannot send escape sequences to a terminal.
    Replace,
};

// Writes the UTF-8 text of Bytes at Out, which must have room for three
// times as many bytes, and returns the end of what it wrote.
char* PutShiftJisAsUtf8(char* Out, std::string_view Bytes, TControlCharacters Controls = TControlCharacters::Keep);

// Appends the UTF-8 text of Bytes to Text.
void AppendShiftJisAsUtf8(std::string& Text, std::string_view Bytes,
                          TControlCharacters Controls = TControlCharacters::Keep);

std::string DecodeShiftJis(std::string_view Bytes, TControlCharacters Controls = TControlCharacters::Keep);

} // namespace quenteb
