#pragma once

#include <iconv.h>
#include <stdexcept>
#include <string>
#include <string_view>

namespace quenteb {

// The C library's conversion of a whole text, as `iconv -f From -t To`
// would do it; throws when a character cannot be converted.
inline std::string Convert(std::string_view Text, const char* From, const char* To)
{
    const iconv_t Handle = ::iconv_open(To, From);
    if (Handle == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("no conversion");
    std::string Out(Text.size() * 4 + 16, '\0');
    char* In = const_cast<char*>(Text.data());
    std::size_t InLeft = Text.size();
    char* OutPtr = Out.data();
    std::size_t OutLeft = Out.size();
    const std::size_t Result = ::iconv(Handle, &In, &InLeft, &OutPtr, &OutLeft);
    ::iconv_close(Handle);
    if (Result == static_cast<std::size_t>(-1)) throw std::runtime_error("cannot convert");
    Out.resize(Out.size() - OutLeft);
    return Out;
}

} // namespace quenteb
