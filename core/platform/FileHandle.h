#pragma once

#include <cstdint>
#include <string>

namespace quenteb {

// A file the operating system opened for the program: a descriptor on
// POSIX, a HANDLE on Windows. Closed when the object goes, unless it is
// only lent (standard input and output stay open).
class TFileHandle {
public:
    using TNative = std::intptr_t;
    static constexpr TNative Invalid = -1;

    TFileHandle() = default;
    TFileHandle(TNative Native, bool Owned) : Handle(Native), Owned(Owned) {}
    ~TFileHandle() { Release(); }
    TFileHandle(TFileHandle&& Other) noexcept : Handle(Other.Handle), Owned(Other.Owned) { Other.Handle = Invalid; }
    TFileHandle& operator=(TFileHandle&& Other) noexcept
    {
        if (this != &Other) {
            Release();
            Handle = Other.Handle;
            Owned = Other.Owned;
            Other.Handle = Invalid;
        }
        return *this;
    }
    TFileHandle(const TFileHandle&) = delete;
    TFileHandle& operator=(const TFileHandle&) = delete;

    TNative Native() const { return Handle; }

    // Closes a file that was written, where a write-back at close (a
    // network file system, a quota) can still fail; throws ESystemError
    // naming Name.
    void Close(const std::string& Name);

private:
    // Closes without a word: for files that were only read, or on the way
    // out of a failure already reported.
    void Release() noexcept;

    TNative Handle = Invalid;
    bool Owned = false;
};

} // namespace quenteb
