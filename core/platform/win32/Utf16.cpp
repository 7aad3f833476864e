/*
 * Converts text between UTF-8 and UTF-16 in two Windows calls each way: the first measures, the
 * second fills a string of that size.
 */
#include "platform/Utf16.h"

#include <windows.h>

namespace quenteb {

std::wstring Utf16(std::string_view Utf8)
{
    // Windows refuses a length of zero, so empty text is answered before the call.
    if (Utf8.empty()) return {};
    // With the length given, no terminator is needed or counted: the two bytes of "é" give Size 1.
    const int Size = ::MultiByteToWideChar(CP_UTF8, 0, Utf8.data(), static_cast<int>(Utf8.size()), nullptr, 0);
    std::wstring Text(static_cast<std::size_t>(Size), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, Utf8.data(), static_cast<int>(Utf8.size()), Text.data(), Size);
    return Text;
}

std::string Utf8(std::wstring_view Utf16)
{
    if (Utf16.empty()) return {};
    const int Size = ::WideCharToMultiByte(CP_UTF8, 0, Utf16.data(), static_cast<int>(Utf16.size()), nullptr, 0, nullptr, nullptr);
    std::string Text(static_cast<std::size_t>(Size), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, Utf16.data(), static_cast<int>(Utf16.size()), Text.data(), Size, nullptr, nullptr);
    return Text;
}

} // namespace quenteb
