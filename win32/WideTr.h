#pragma once

#include "Translation.h"
#include "platform/Utf16.h"

#include <string>
#include <string_view>

namespace quenteb {

// A Japanese original in the current language, as the Windows API takes
// texts: every text the window translates is converted here.
inline std::wstring WideTr(std::string_view Japanese) { return Utf16(Tr(Japanese)); }

} // namespace quenteb
