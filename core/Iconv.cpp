/*
 * Feeds text through the C library's iconv in bounded steps and keeps one open conversion for each
 * pair of encoding names. Convert moves In forward and lengthens Out by what was written, so a
 * caller can carry on from any stop with the same two variables.
 */
#include "Iconv.h"

#include <cerrno>
#include <cstring>
#include <memory>
#include <mutex>
#include <vector>

TIconv::TStop TIconv::Convert(std::string_view& In, std::string& Out, std::size_t Room)
{
    const std::size_t Start = Out.size();
    Out.resize(Start + Room);
    char* InPtr = const_cast<char*>(In.data());
    std::size_t InLeft = In.size();
    char* OutPtr = Out.data() + Start;
    std::size_t OutLeft = Room;
    const std::size_t Result = ::iconv(Handle, &InPtr, &InLeft, &OutPtr, &OutLeft);
    // errno is saved at once, because the resizing and the resetting call below may change it.
    const int Err = errno;
    // OutLeft is the unused end of Room: with Start 10, Room 8 and 3 bytes left over, Out goes
    // from 18 bytes to 15.
    Out.resize(Out.size() - OutLeft);
    In = std::string_view(InPtr, InLeft);
    if (Result != static_cast<std::size_t>(-1)) return TStop::Done;
    ::iconv(Handle, nullptr, nullptr, nullptr, nullptr);  // no state carried over
    if (Err == E2BIG) return TStop::Full;
    if (Err == EINVAL) return TStop::Incomplete;
    return TStop::Unconvertible;
}

TIconv& TIconv::Between(const char* To, const char* From)
{
    struct TOpened {
        const char* To;
        const char* From;
        std::unique_ptr<TIconv> Conversion;
    };
    static std::vector<TOpened> Opened;
    static std::mutex Lock;
    const std::lock_guard Guard(Lock);
    for (const TOpened& Each : Opened)
        if (std::strcmp(Each.To, To) == 0 && std::strcmp(Each.From, From) == 0) return *Each.Conversion;
    // The entry holds the two name pointers, not copies, so the strings must live as long as the
    // list, as literals do. Growth of the list moves only the owning pointers, so references
    // handed out earlier stay valid.
    Opened.push_back({To, From, std::make_unique<TIconv>(To, From)});
    return *Opened.back().Conversion;
}
