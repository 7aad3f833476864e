#pragma once

#include <string>
#include <string_view>

namespace quenteb {

// Paths and texts are UTF-8 in the core and UTF-16 at the Windows API.
std::wstring Utf16(std::string_view Utf8);
std::string Utf8(std::wstring_view Utf16);

} // namespace quenteb
