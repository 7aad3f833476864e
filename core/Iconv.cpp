#include "Iconv.h"

#include <cerrno>

TIconv::TStop TIconv::Convert(std::string_view& In, std::string& Out, std::size_t Room)
{
    const std::size_t Start = Out.size();
    Out.resize(Start + Room);
    char* InPtr = const_cast<char*>(In.data());
    std::size_t InLeft = In.size();
    char* OutPtr = Out.data() + Start;
    std::size_t OutLeft = Room;
    const std::size_t Result = ::iconv(Handle, &InPtr, &InLeft, &OutPtr, &OutLeft);
    const int Err = errno;
    Out.resize(Out.size() - OutLeft);
    In = std::string_view(InPtr, InLeft);
    if (Result != static_cast<std::size_t>(-1)) return TStop::Done;
    ::iconv(Handle, nullptr, nullptr, nullptr, nullptr);  // no state carried over
    if (Err == E2BIG) return TStop::Full;
    if (Err == EINVAL) return TStop::Incomplete;
    return TStop::Unconvertible;
}
