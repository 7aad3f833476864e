#pragma once

#include <cstddef>
#include <iconv.h>
#include <string>
#include <string_view>

// One iconv conversion.
class TIconv {
public:
    TIconv(const char* To, const char* From) : Handle(::iconv_open(To, From)) {}
    ~TIconv()
    {
        if (Available()) ::iconv_close(Handle);
    }
    TIconv(const TIconv&) = delete;
    TIconv& operator=(const TIconv&) = delete;

    // The conversion from From to To, opened at its first use and kept for
    // the life of the program (opening one loads the C library's tables).
    static TIconv& Between(const char* To, const char* From);

    bool Available() const { return Handle != reinterpret_cast<iconv_t>(-1); }

    enum class TStop { Done, Unconvertible, Incomplete, Full };

    // Converts from In onto the end of Out, which grows by at most Room
    // bytes; In keeps what was not converted. Stops at the end of In, at a
    // character it cannot convert, at an incomplete character, or when the
    // room is used up.
    TStop Convert(std::string_view& In, std::string& Out, std::size_t Room);

private:
    iconv_t Handle;
};
