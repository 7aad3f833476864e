#pragma once

#include <utility>

namespace quenteb {

// The value a handle type holds when it holds nothing: nullptr for the
// pointer handles (DIR*, uchardet_t, HLOCAL, HMENU, HFONT).
template <typename THandle>
constexpr THandle NoHandle()
{
    return THandle{};
}

// A handle of a C interface that owns what it holds: Close runs on it
// once, when the object goes or is given another, unless it holds None()'s
// value. It moves and never copies. For example:
//   const TScopedHandle<DIR*, ::closedir> Listing(::opendir(Folder));
//   TScopedHandle<HFONT, ::DeleteObject> Font(::CreateFontIndirectW(&Log));
//   TScopedHandle<HANDLE, ::FindClose, InvalidHandleValue> Find(...);
// where a handle type's empty value is not its zero, None is a function
// that returns it.
template <typename THandle, auto Close, auto None = NoHandle<THandle>>
class TScopedHandle {
public:
    TScopedHandle() = default;
    explicit TScopedHandle(THandle Handle) : Handle(Handle) {}
    ~TScopedHandle() { Reset(); }
    TScopedHandle(TScopedHandle&& Other) noexcept : Handle(Other.Release()) {}
    TScopedHandle& operator=(TScopedHandle&& Other) noexcept
    {
        if (this != &Other) Reset(Other.Release());
        return *this;
    }
    TScopedHandle(const TScopedHandle&) = delete;
    TScopedHandle& operator=(const TScopedHandle&) = delete;

    THandle Get() const { return Handle; }
    explicit operator bool() const { return Handle != None(); }

    // Closes what it holds and holds Next instead.
    void Reset(THandle Next = None())
    {
        if (Handle != None()) static_cast<void>(Close(Handle));
        Handle = Next;
    }
    // Gives up ownership without closing.
    THandle Release() { return std::exchange(Handle, None()); }

private:
    THandle Handle = None();
};

} // namespace quenteb
