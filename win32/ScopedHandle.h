#pragma once

#include <utility>

// A handle of the system's that frees itself: Free(Handle) as it goes,
// unless it is null. Free may carry what freeing needs beside the handle
// (the window a device context came from).
template <typename THandle, typename TFree>
class TScopedHandle {
public:
    TScopedHandle() = default;
    explicit TScopedHandle(THandle Handle, TFree Free = {}) : Handle(Handle), Free(std::move(Free)) {}
    ~TScopedHandle()
    {
        if (Handle) Free(Handle);
    }
    TScopedHandle(TScopedHandle&& Other) noexcept : Handle(std::exchange(Other.Handle, THandle{})), Free(std::move(Other.Free)) {}
    TScopedHandle& operator=(TScopedHandle Other) noexcept
    {
        std::swap(Handle, Other.Handle);
        std::swap(Free, Other.Free);
        return *this;
    }

    THandle Get() const { return Handle; }
    explicit operator bool() const { return Handle != THandle{}; }
    // The handle, given up to a new owner that frees it.
    THandle Release() { return std::exchange(Handle, THandle{}); }

private:
    THandle Handle{};
    TFree Free{};
};
